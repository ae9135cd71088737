#pragma once

#include "world/production/factories/factory_config.h"

namespace game {

class ThingsPositionManager;

/// One side of a factory: a pile for each entry of that side of the recipe, in recipe order.
class FactoryStation {
public:
    enum class Side { In, Out };

    struct Pile {
        int Count() const { return static_cast<int>(things.size()); }
        bool IsFull() const { return Count() >= info.MaxThingsInStack; }
        bool HoldsBatch() const { return Count() >= info.Count; }

        ProductionInfo info;
        Vec3 base;                     ///< From the factory's position.
        std::vector<ThingPtr> things;  ///< Bottom first.
    };

    FactoryStation() = default;
    FactoryStation(SceneObject& factory, Side side, std::vector<Pile> piles);

    std::vector<Pile>& Piles() { return piles; }
    const std::vector<Pile>& Piles() const { return piles; }
    /// The items of all piles together.
    int Count() const;

    /// Flies the item to the top of the pile.
    void Receive(Pile& pile, ThingPtr thing, ThingsPositionManager& flights) const;
    /// Makes new items on top of the pile.
    void Grow(Pile& pile, int count) const;

    std::vector<uint16_t> SavedCounts() const;
    void Restore(const std::vector<uint16_t>& counts);

private:
    Vec3 NextPlace(const Pile& pile) const;
    Vec3 ItemScale() const;
    /// Several piles share the room of one.
    bool IsCrowded() const { return piles.size() > 1; }

    Ref<SceneObject> factory;
    Side side = Side::In;
    std::vector<Pile> piles;
};

}  // namespace game

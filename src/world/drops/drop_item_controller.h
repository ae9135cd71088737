#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class DropItemPickUpUnit;
class MoneyInfoBlock;
class ThingsPositionManager;

/// Keeps the items that lie on the ground, and hands each to the first unit that comes near and can take it.
/// There is one to a level.
class DropItemController : public Component {
public:
    /// Game seconds for which a fresh drop cannot be picked up.
    static constexpr float kPickUpLockTime = 0.5f;
    /// How far over the ground a drop floats.
    static constexpr float kRestHeight = 0.5f;

    static void Describe(Schema<DropItemController>& schema);

    /// Flies the item to `customPosition`, in this object's space, or else to a spot beside where it is.
    void AddItem(ThingPtr item, std::optional<Vec3> customPosition, float pickUpLockTime = kPickUpLockTime);
    /// Throws a new item out of `source`, to land `radius` away in a random direction.
    void Scatter(const ThingConfig& config, Vec3 source, float radius);

    void AddPickUpUnit(DropItemPickUpUnit& unit);
    void RemovePickUpUnit(DropItemPickUpUnit& unit);

    /// Whether the player's pick-up turns it into money.
    bool IsConvertableThing(const ThingConfig* config) const { return convertMap.contains(config); }
    /// Oldest first.
    std::vector<ThingPtr> GetActiveThings() const;
    bool ContainsThing(const Thing& thing) const;

private:
    struct TrackedThing {
        ThingPtr thing;
        float pickUpLockTime = 0;  ///< The game time from which it may be picked up.
    };

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<ThingPtr> InReachOf(const DropItemPickUpUnit& unit) const;
    void GiveItem(DropItemPickUpUnit& unit, const ThingPtr& thing);
    void ConvertToMoney(DropItemPickUpUnit& unit, const ThingPtr& thing, int amount);
    void Forget(const ThingPtr& thing);

    int maxCount = 50;         ///< Beyond it, the oldest drops vanish.
    float transferRadius = 3;  ///< Offset of the default landing spot.

    std::vector<TrackedThing> observableThings;
    std::vector<Ref<DropItemPickUpUnit>> units;
    ThingCounts convertMap;  ///< Money per item, in this biome.
    Ref<ThingsPositionManager> positionManager;
    Ref<MoneyInfoBlock> moneyInfoBlock;
};

}  // namespace game

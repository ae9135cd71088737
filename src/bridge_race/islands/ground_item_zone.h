#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class BackPackController;
class BridgeController;
class GroundItemPickUpUnit;
class ThingsPositionManager;

/// An island of a race. Each of its slots, once used, keeps offering one racer's colour.
class GroundItemZone : public Component {
public:
    struct PositionInfo {
        Vec3 Position;
        const ThingConfig* TargetThing = nullptr;  ///< Null until the slot is first used.
        ThingPtr CurrentThing;
    };

    static void Describe(Schema<GroundItemZone>& schema);

    const std::vector<Ref<BridgeController>>& ExitBridges() const { return exitBridges; }
    const std::vector<Ref<BridgeController>>& EnterBridges() const { return enterBridges; }

    /// Fills a random vacant slot of that colour or, when asked, an unused one. Null when there is none.
    ThingPtr SpawnItem(const ThingConfig* kind, bool inEmptySlots);
    /// Hands the racer every item within its reach that it can take.
    void UpdatePickUp(GroundItemPickUpUnit& unit);
    /// Gives every slot of one colour to another.
    void ReplaceAll(const ThingConfig* from, const ThingConfig* to);

    /// Slots of that colour, with or without an item.
    int CountOf(const ThingConfig* kind) const;
    bool HasThingsOfConfig(const ThingConfig* kind) const { return !SlotsHolding(kind).empty(); }
    // Null when no slot holds an item of that colour. A slot lasts as long as its island.
    const PositionInfo* GetClosestThingInfo(const ThingConfig* kind, Vec3 point) const;
    const PositionInfo* GetRandomThingInfo(const ThingConfig* kind) const;
    /// Squared, to the nearest slot.
    float GetClosestDistance(Vec3 point) const;

    Event<GroundItemZone&, const ThingPtr&> OnNewThing;

private:
    struct StartSpawnInfo {
        static void Describe(Schema<StartSpawnInfo>& schema);

        float Factor = 0;  ///< Its share of the slots.
        const ThingConfig* Thing = nullptr;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnThingReplaced(const ThingPtr& oldThing, const ThingPtr& newThing);
    void OnArrival(BridgeController& bridge, BackPackController& racer);
    void UpdateBrains(const BackPackController& racer);

    ThingPtr SpawnItem(const ThingConfig& kind, PositionInfo& slot);
    int ShareOfSlots(float factor) const { return TruncateToInt(factor * static_cast<float>(allPositions.size())); }
    std::vector<const PositionInfo*> SlotsHolding(const ThingConfig* kind) const;

    std::vector<StartSpawnInfo> startSpawns;
    std::vector<Ref<BridgeController>> exitBridges;
    std::vector<Ref<BridgeController>> enterBridges;
    float factorForEnterUnits = 0.2f;  ///< The share of the slots that a racer gets on arrival.
    float thingScale = 0.75f;

    Ref<ThingsPositionManager> positionManager;
    std::vector<PositionInfo> allPositions;
};

}  // namespace game

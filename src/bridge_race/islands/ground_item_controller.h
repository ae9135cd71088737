#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class BridgeController;
class GroundItemPickUpUnit;
class GroundItemZone;
class ThingsPositionManager;

/// The loose items of a race: it hands them to racers, refills the islands, and scatters a fallen racer's load.
class GroundItemController : public Component {
public:
    static void Describe(Schema<GroundItemController>& schema);

    void AddPickUpUnit(Ref<GroundItemPickUpUnit> unit) { units.insert(unit); }
    void RemovePickUpUnit(Ref<GroundItemPickUpUnit> unit) { units.erase(unit); }

    /// The neutral items on the ground.
    const std::vector<ThingPtr>& DroppedItems() const { return dropedItems; }
    /// Destroys the item, and throws a neutral one on the ground nearby that any racer may take.
    void DropThing(const ThingPtr& thing);
    /// Puts an item of another kind in its place, and returns that.
    ThingPtr ReplaceThing(const ThingPtr& thing, const ThingConfig& newKind);
    /// Gives every island's slots of one colour to another.
    void ReplaceAll(const ThingConfig* from, const ThingConfig* to);

    Event<const ThingPtr&, const ThingPtr&> OnThingReplaced;  ///< The old item and the new.

private:
    /// What to refill once the item is used up.
    struct TrackedThingInfo {
        const ThingConfig* originalThingConfig = nullptr;
        Ref<GroundItemZone> zone;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnNewThing(GroundItemZone& zone, const ThingPtr& thing);
    void OnThingPlaced(BridgeController& bridge, Thing& thing);
    void OnThingDestroyed(Thing& thing);

    void Track(const ThingPtr& thing, TrackedThingInfo info);
    TrackedThingInfo Untrack(const ThingPtr& thing);
    void Refill(Thing& thing);
    void PickUpDroppedItems(GroundItemPickUpUnit& unit);
    Vec3 LandingPoint(Vec3 from) const;

    const ThingConfig* universalThing = nullptr;
    float dropHeight = 0.4f;
    float dropScale = 0.75f;

    Ref<ThingsPositionManager> positionManager;
    std::vector<Ref<GroundItemZone>> zones;
    OrderedSet<Ref<GroundItemPickUpUnit>> units;
    OrderedMap<ThingPtr, TrackedThingInfo> things;
    std::vector<ThingPtr> dropedItems;
};

}  // namespace game

/*
 * Tracks the items of a race so that one that has been used up is offered again. An island reports
 * a new item through OnNewThing, and the item is stored with that island and its kind. When the
 * item is placed on a bridge or destroyed, Refill takes the record out and asks the island for
 * another. Dropped items carry an empty record, so using them up refills nothing. On every update
 * the registered units are offered the islands' items, then the dropped ones.
 */
#include "bridge_race/islands/ground_item_controller.h"

#include "bridge_race/bridges/bridge_controller.h"
#include "bridge_race/islands/ground_item_pick_up_unit.h"
#include "bridge_race/islands/ground_item_zone.h"
#include "engine/navigation/nav_mesh.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

constexpr float kScatterReach = 3;
constexpr float kGroundSearchReach = 1000;

}  // namespace

REGISTER_TYPE(GroundItemController);

void GroundItemController::Describe(Schema<GroundItemController>& schema) {
    schema.Field("universalThing", &GroundItemController::universalThing).Required();
    schema.Field("dropHeight", &GroundItemController::dropHeight);
    schema.Field("dropScale", &GroundItemController::dropScale);
}

// Inactive islands and bridges are subscribed too, because the lists are gathered only here.
void GroundItemController::OnCreate() {
    positionManager = FindComponent<ThingsPositionManager>();
    zones = FindComponents<GroundItemZone>(Inactive::Include);
    for (const auto& zone : zones) zone->OnNewThing.Subscribe(this, &GroundItemController::OnNewThing);
    for (const auto& bridge : FindComponents<BridgeController>(Inactive::Include)) {
        bridge->OnThingPlaced.Subscribe(this, &GroundItemController::OnThingPlaced);
    }
}

void GroundItemController::OnUpdate() {
    for (const auto& unit : units) {
        for (const auto& zone : zones) zone->UpdatePickUp(*unit);
        PickUpDroppedItems(*unit);
    }
}

void GroundItemController::PickUpDroppedItems(GroundItemPickUpUnit& unit) {
    const ThingConfig* color = unit.LovelyThingConfig();
    // Walks a copy, because both branches shorten dropedItems: the first directly, the second when
    // ReplaceThing destroys the neutral item.
    for (const ThingPtr& thing : std::vector(dropedItems)) {
        if (!unit.Reaches(*thing)) continue;
        if (unit.CanAddThing(*thing)) {
            std::erase(dropedItems, thing);
            unit.AddThing(thing, true);
        } else if (color && unit.CanAddThing(color)) {
            unit.AddThing(ReplaceThing(thing, *color), true);
        }
    }
}

void GroundItemController::OnNewThing(GroundItemZone& zone, const ThingPtr& thing) {
    Track(thing, {thing->Config(), zone});
}

void GroundItemController::OnThingPlaced(BridgeController&, Thing& thing) {
    Refill(thing);
}

void GroundItemController::OnThingDestroyed(Thing& thing) {
    std::erase(dropedItems, thing.shared_from_this());
    Refill(thing);
}

void GroundItemController::Track(const ThingPtr& thing, TrackedThingInfo info) {
    things[thing] = info;
    thing->OnBeforeDestroy.Subscribe(this, &GroundItemController::OnThingDestroyed);
}

// An item without a record gives an empty one, so an item placed on a bridge and destroyed later
// is refilled once.
GroundItemController::TrackedThingInfo GroundItemController::Untrack(const ThingPtr& thing) {
    const TrackedThingInfo info = things.ValueOr(thing, {});
    things.erase(thing);
    return info;
}

void GroundItemController::Refill(Thing& thing) {
    const TrackedThingInfo info = Untrack(thing.shared_from_this());
    if (info.zone) info.zone->SpawnItem(info.originalThingConfig, false);
}

// For an item at x 10 and z 2, the point is picked from x 7 to 13 and z -1 to 5, then moved to the
// nav mesh and raised by dropHeight. Without ground in reach the picked point is used as it is.
Vec3 GroundItemController::LandingPoint(Vec3 from) const {
    Vec3 point{from.x, Object().Position().y + dropHeight, from.z};
    point.x += kScatterReach * Random().Range(-1.0f, 1.0f);
    point.z += kScatterReach * Random().Range(-1.0f, 1.0f);
    const std::optional<Vec3> ground = NavMesh::SamplePosition(point, kGroundSearchReach);
    return ground ? *ground + kUp * dropHeight : point;
}

void GroundItemController::DropThing(const ThingPtr& thing) {
    const Vec3 target = Object().InverseTransformPoint(LandingPoint(thing->Position()));
    const ThingPtr neutral = universalThing->CrateOne(thing->Position(), thing->Rotation(), thing->LocalScale());
    Track(neutral, {});
    // Destroying the item refills its island if it has a record there; its pose has been read by
    // now.
    thing->Destroy();
    const Vec3 rotation = kUp * Random().Range(0.0f, 360.0f);
    positionManager->MoveToNewOwner(neutral, Object(), {target, rotation, Vec3(dropScale)});
    dropedItems.push_back(neutral);
}

ThingPtr GroundItemController::ReplaceThing(const ThingPtr& thing, const ThingConfig& newKind) {
    ThingPtr replacement = newKind.CrateOne(thing->Position(), thing->Rotation(), thing->LocalScale());
    replacement->SetParent(thing->Parent());
    // The record moves over before the old item is destroyed, so that its destruction refills
    // nothing and the new item owes the refill.
    Track(replacement, Untrack(thing));
    const ThingPtr replaced = thing;  // The caller's pointer may be the very slot that a listener refills.
    OnThingReplaced.Invoke(replaced, replacement);
    replaced->Destroy();
    return replacement;
}

void GroundItemController::ReplaceAll(const ThingConfig* from, const ThingConfig* to) {
    if (!from) return;
    for (auto& [thing, info] : things) {
        // Cleared first, or the items that the islands destroy below would ask for refills of the
        // old colour.
        if (thing->Config() == from) info = {};
    }
    for (const auto& zone : zones) zone->ReplaceAll(from, to);
}

}  // namespace game

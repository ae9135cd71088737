/*
 * Runs the slots of an island, which are made from its spawn points in OnCreate. A slot is unused
 * at first, takes a colour with its first item and keeps it after the item is picked up, until
 * ReplaceAll changes it. OnStart and OnArrival claim slots for a colour; a refill from
 * GroundItemController goes only to a vacant slot of the same colour. New items are announced
 * through OnNewThing, which is how the controller learns where to refill.
 */
#include "bridge_race/islands/ground_item_zone.h"

#include "bridge_race/bots/bridge_game_bot_ai_controller.h"
#include "bridge_race/bridges/bridge_controller.h"
#include "bridge_race/islands/bridge_character_zone_identificator.h"
#include "bridge_race/islands/ground_item_controller.h"
#include "bridge_race/islands/ground_item_pick_up_unit.h"
#include "bridge_race/racer_color.h"
#include "characters/upgrades/user_unit.h"
#include "foundation/utilities/action_extensions.h"
#include "foundation/utilities/random_helper.h"
#include "world/mining/spawn_zone.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace game {

REGISTER_TYPE(GroundItemZone);

void GroundItemZone::StartSpawnInfo::Describe(Schema<StartSpawnInfo>& schema) {
    schema.Field("Factor", &StartSpawnInfo::Factor);
    schema.Field("Thing", &StartSpawnInfo::Thing).Required();
}

void GroundItemZone::Describe(Schema<GroundItemZone>& schema) {
    schema.Field("startSpawns", &GroundItemZone::startSpawns);
    schema.Field("exitBridges", &GroundItemZone::exitBridges);
    schema.Field("enterBridges", &GroundItemZone::enterBridges);
    schema.Field("factorForEnterUnits", &GroundItemZone::factorForEnterUnits);
    schema.Field("thingScale", &GroundItemZone::thingScale);
}

void GroundItemZone::OnCreate() {
    positionManager = FindComponent<ThingsPositionManager>();
    FindComponent<GroundItemController>()->OnThingReplaced.Subscribe(this, &GroundItemZone::OnThingReplaced);
    for (const Vec3& point : GetComponent<ISpawnZone>()->GetSpawnPoints()) allPositions.push_back({point});
    for (const auto& bridge : enterBridges) bridge->OnClosedFor.Subscribe(this, &GroundItemZone::OnArrival);
}

void GroundItemZone::OnStart() {
    for (const StartSpawnInfo& spawn : startSpawns) {
        // With 18 slots and a Factor of 0.2 the share is 3.6, cut to 3 items.
        for (int i = 0; i < ShareOfSlots(spawn.Factor); ++i) {
            if (!SpawnItem(spawn.Thing, true)) return;
        }
    }
}

ThingPtr GroundItemZone::SpawnItem(const ThingConfig* kind, bool inEmptySlots) {
    if (!kind) return nullptr;
    const auto start = static_cast<size_t>(Random().Range(0, static_cast<int>(allPositions.size())));
    // Goes once round from the random start: with 5 slots and a start of 3 it tries 3, 4, 0, 1, 2.
    // Without slots the loop is skipped.
    for (size_t i = 0; i < allPositions.size(); ++i) {
        PositionInfo& slot = allPositions[(start + i) % allPositions.size()];
        // A used slot takes only its own colour, and only while vacant. An unused one is open only
        // if the caller allows it, which a refill does not.
        const bool fits = slot.TargetThing ? slot.TargetThing == kind && !slot.CurrentThing : inEmptySlots;
        if (fits) return SpawnItem(*kind, slot);
    }
    return nullptr;
}

ThingPtr GroundItemZone::SpawnItem(const ThingConfig& kind, PositionInfo& slot) {
    ThingPtr thing = kind.CrateOne(slot.Position, {}, kZero);
    const Vec3 localPosition = Object().InverseTransformPoint(slot.Position);
    positionManager->MoveToNewOwner(thing, Object(), {.localPosition = localPosition, .localScale = Vec3(thingScale)});
    slot.TargetThing = &kind;
    slot.CurrentThing = thing;
    ActionExtensions::SafeInvoke(OnNewThing, *this, thing);
    return thing;
}

// A slot keeps its colour when its item is taken, and stays vacant until a later SpawnItem picks
// it.
void GroundItemZone::UpdatePickUp(GroundItemPickUpUnit& unit) {
    for (PositionInfo& slot : allPositions) {
        if (!slot.CurrentThing || !unit.CanAddThing(*slot.CurrentThing) || !unit.Reaches(*slot.CurrentThing)) continue;
        unit.AddThing(slot.CurrentThing, true);
        slot.CurrentThing = nullptr;  // Only now, so that a bot recognises the item that it was after.
    }
}

void GroundItemZone::ReplaceAll(const ThingConfig* from, const ThingConfig* to) {
    for (PositionInfo& slot : allPositions) {
        if (slot.TargetThing != from) continue;
        // Changed before the old item goes, so that nothing spawned for the old colour can land
        // here. When the new colour is null, the slot becomes unused again.
        slot.TargetThing = to;
        if (const ThingPtr thing = std::exchange(slot.CurrentThing, nullptr)) thing->Destroy();
        if (to) SpawnItem(*to, slot);
    }
}

// ReplaceThing raises this before it destroys the old item, so the slot is not left holding a
// destroyed one.
void GroundItemZone::OnThingReplaced(const ThingPtr& oldThing, const ThingPtr& newThing) {
    for (PositionInfo& slot : allPositions) {
        if (slot.CurrentThing == oldThing) slot.CurrentThing = newThing;
    }
}

void GroundItemZone::OnArrival(BridgeController& bridge, BackPackController& racer) {
    const ThingConfig* color = RacerColor(racer);
    if (!color) return;
    // With 20 slots and the default 0.2 the racer is owed 4, so one that has 1 slot here gets 3
    // more. Vacant slots of its colour may be filled on the way.
    while (CountOf(color) < ShareOfSlots(factorForEnterUnits)) {
        if (!SpawnItem(color, true)) break;
    }
    for (const auto& other : enterBridges) {
        if (other != &bridge) other->CloseFor(racer);
    }
    UpdateBrains(racer);
}

void GroundItemZone::UpdateBrains(const BackPackController& racer) {
    const auto identificator = racer.GetComponent<BridgeCharacterZoneIdentificator>();
    // A repeated arrival on the same island stops here, so the brains are updated once.
    if (!identificator || !identificator->SetActiveZone(*this)) return;
    if (const auto bot = racer.GetComponent<BridgeGameBotAIController>()) bot->UpdateMyZoneBrain();
    // Only the user's arrival is passed on to the bots, as a count: 1 after the first island.
    if (!racer.GetComponent<UserUnit>()) return;
    for (const auto& bot : FindComponents<BridgeGameBotAIController>()) {
        bot->SetDestinationZoneBrain(identificator->ActiveZoneId());
    }
}

int GroundItemZone::CountOf(const ThingConfig* kind) const {
    return static_cast<int>(std::ranges::count(allPositions, kind, &PositionInfo::TargetThing));
}

std::vector<const GroundItemZone::PositionInfo*> GroundItemZone::SlotsHolding(const ThingConfig* kind) const {
    std::vector<const PositionInfo*> slots;
    // The pointers stay valid, because allPositions grows only in OnCreate.
    for (const PositionInfo& slot : allPositions) {
        if (slot.TargetThing == kind && slot.CurrentThing) slots.push_back(&slot);
    }
    return slots;
}

const GroundItemZone::PositionInfo* GroundItemZone::GetClosestThingInfo(const ThingConfig* kind, Vec3 point) const {
    const std::vector<const PositionInfo*> slots = SlotsHolding(kind);
    const auto distance = [point](const PositionInfo* slot) {
        return SqrLength(slot->CurrentThing->Position() - point);
    };
    return slots.empty() ? nullptr : std::ranges::min(slots, {}, distance);
}

const GroundItemZone::PositionInfo* GroundItemZone::GetRandomThingInfo(const ThingConfig* kind) const {
    const std::vector<const PositionInfo*> slots = SlotsHolding(kind);
    return slots.empty() ? nullptr : RandomHelper::GetRandom(slots);
}

// Vacant and unused slots count too. A slot 3 away along x and 4 along z gives 25; with no slots
// the result is the largest float.
float GroundItemZone::GetClosestDistance(Vec3 point) const {
    float closest = std::numeric_limits<float>::max();
    for (const PositionInfo& slot : allPositions) closest = std::min(closest, SqrLength(slot.Position - point));
    return closest;
}

}  // namespace game

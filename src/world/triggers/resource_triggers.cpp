/*
 * Triggers that pass items to or from a backpack that enters them. The two sources remember the
 * backpack on entry and run a timed routine that makes items for it until an exit stops the
 * routines; one of them also pays durability for each item. The third trigger works the other way
 * and pulls one wanted item out of the backpack through the flight manager.
 */
#include "world/triggers/resource_triggers.h"

#include "engine/physics/collider.h"
#include "world/durability/durability.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

constexpr float kSpawnInterval = 0.4f;

/// Makes an item at the source for the backpack, and says whether there was room for it.
bool TryGive(const ThingConfig& config, const SceneObject& source, Ref<BackPackController> backPack) {
    // Checked at each try, because the backpack may fill up or vanish while a routine waits.
    if (!backPack || !backPack->CanAddThing(&config)) return false;
    backPack->AddThing(config.CrateOne(source.Position()), false);
    return true;
}

}  // namespace

REGISTER_TYPE(SpawnTrigger);
REGISTER_TYPE(DestroyableSpawnTrigger);
REGISTER_TYPE(ColoringTrigger);

void SpawnTrigger::Describe(Schema<SpawnTrigger>& schema) {
    schema.Field("thingToSpawn", &SpawnTrigger::thingToSpawn).Required();
}

void SpawnTrigger::OnTriggerEnter(Collider& other) {
    const auto backPack = other.GetComponent<BackPackController>();
    if (!backPack) return;
    backPackController = backPack;
    StartRoutine(Spawn());
}

Routine SpawnTrigger::Spawn() {
    while (true) {
        // The first item comes at once. A full backpack does not end the loop, so supply resumes
        // within one interval of room being made.
        TryGive(*thingToSpawn, Object(), backPackController);
        co_await Seconds(kSpawnInterval);
    }
}

void DestroyableSpawnTrigger::Describe(Schema<DestroyableSpawnTrigger>& schema) {
    schema.Field("thingToSpawn", &DestroyableSpawnTrigger::thingToSpawn).Required();
    schema.Field("lostDurability", &DestroyableSpawnTrigger::lostDurability);
    schema.Field("timeDelay", &DestroyableSpawnTrigger::timeDelay);
}

void DestroyableSpawnTrigger::OnTriggerEnter(Collider& other) {
    const auto backPack = other.GetComponent<BackPackController>();
    if (!backPack) return;
    backPackController = backPack;
    durability = GetComponent<Durability>();
    if (durability && durability->CurrentDurability() > 0) StartRoutine(Spawn());
}

// Waits before each item, the first included. With 12 durability and a cost of 5 it gives two
// items, leaves 2 and ends.
Routine DestroyableSpawnTrigger::Spawn() {
    while (CanAfford()) {
        co_await Seconds(timeDelay);
        // The routine of a second body may have spent the rest meanwhile.
        if (CanAfford() && TryGive(*thingToSpawn, Object(), backPackController)) {
            // Paid only after an item was handed over, so a full backpack costs nothing.
            durability->SetCurrentDurability(durability->CurrentDurability() - lostDurability);
        }
    }
}

bool DestroyableSpawnTrigger::CanAfford() const {
    return durability && durability->CurrentDurability() >= lostDurability;
}

void ColoringTrigger::Describe(Schema<ColoringTrigger>& schema) {
    schema.Field("targetThing", &ColoringTrigger::targetThing).Required();
    schema.Field("isNeedOne", &ColoringTrigger::isNeedOne);
}

void ColoringTrigger::OnTriggerEnter(Collider& other) {
    const auto backPack = other.GetComponent<BackPackController>();
    if (!isNeedOne || !backPack || !backPack->ContainsThing(targetThing)) return;
    // The empty flight settings send the item to this object's origin, at the default scale and
    // flight time.
    FindComponent<ThingsPositionManager>()->MoveToNewOwner(backPack->GetThing(targetThing), Object(), {});
    // Cleared at take-off, not on arrival, so a second backpack cannot deliver while the first
    // item is still flying.
    isNeedOne = false;
}

}  // namespace game

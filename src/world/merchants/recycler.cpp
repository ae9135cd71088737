/*
 * Takes items out of the player's backpack one by one and throws them to a target point. Entering
 * the trigger starts a routine and leaving it stops that routine, which does not end by itself
 * while there is a backpack. The count of thrown items lives in the routine, so each visit begins
 * at the slowest default pace.
 */
#include "world/merchants/recycler.h"

#include "characters/upgrades/user_unit.h"
#include "engine/physics/collider.h"
#include "foundation/sound/character_sounds_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

constexpr float kThrowTime = 0.5f;  // Game seconds.

}  // namespace

REGISTER_TYPE(TrashCanTrigger);

void Recycler::Describe(Schema<Recycler>& schema) {
    schema.Field("thingsSpeedCoefficients", &Recycler::thingsSpeedCoefficients);
    schema.Field("thingsCountAfterDestroyed", &Recycler::thingsCountAfterDestroyed);
    schema.Field("targeTransform", &Recycler::targeTransform);
}

void Recycler::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<UserUnit>()) return;
    OnPlayerInside(true);
    // Two routines at once would drain the same backpack twice as fast.
    recycling.Stop();
    recycling = StartRoutine(Recycle(other.GetComponent<BackPackController>()));
}

void Recycler::OnTriggerExit(Collider& other) {
    if (!other.GetComponent<UserUnit>()) return;
    recycling.Stop();
    OnPlayerInside(false);
}

Routine Recycler::Recycle(Ref<BackPackController> backPack) {
    int droppedThingsCount = 0;
    while (backPack) {
        // Walking only pauses the work. The count is kept, and with it the pace reached so far.
        if (backPack->IsMove()) {
            co_await NextFrame();
            continue;
        }
        if (const ThingPtr thing = backPack->GetThing(nullptr)) {
            OnRecycled(*thing->Config());
            ThrowAway(thing, *backPack);
            ++droppedThingsCount;
        }
        // Also waits after an empty backpack, so items picked up later during the same visit are
        // still taken.
        co_await Seconds(PaceAfter(droppedThingsCount));
    }
}

void Recycler::ThrowAway(const ThingPtr& thing, const BackPackController& from) const {
    FindComponent<ThingsPositionManager>()->MoveToNewOwner(
        thing, nullptr,
        {.localPosition = TargetPosition(), .localScale = thing->LocalScale(), .customFlyTime = kThrowTime});
    if (const auto sounds = from.GetComponent<CharacterSoundsController>()) sounds->PlayDropToTrash();
    // The delay equals the flight time, so the item disappears as it lands.
    thing->Destroy(kThrowTime);
}

float Recycler::PaceAfter(int droppedThingsCount) const {
    // Counts the limits already passed and uses that as the index of the pace. By default the 10th
    // item is still followed by 0.1 seconds and the 11th by 0.07. After the 26th the index would
    // be 3 and is held at 2, which gives 0.045. The list of paces must not be empty.
    const auto isOver = [&](int lastItem) { return lastItem < droppedThingsCount; };
    const size_t step = std::ranges::count_if(thingsCountAfterDestroyed, isOver);
    return thingsSpeedCoefficients.at(std::min(step, thingsSpeedCoefficients.size() - 1));
}

}  // namespace game

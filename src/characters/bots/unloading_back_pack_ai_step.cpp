/*
 * Keeps the bot at its farm until its pack is empty and the farm has room, seating it while the
 * farm is full. The flag isSit pairs each Sit trigger with one Stand.
 */
#include "characters/bots/unloading_back_pack_ai_step.h"

#include "characters/animation/character_animator_controller.h"
#include "characters/bots/farmer_wayfinder.h"
#include "engine/animation/animator.h"
#include "world/production/farms/farm_controller.h"
#include "world/things/back_pack_controller.h"

namespace game {

UnloadingBackPackAIStep::UnloadingBackPackAIStep(const Farmer& farmer)
    : BaseFarmerAIStep(farmer),
      selfAnimator(farmer.object.GetComponent<CharacterAnimatorController>()->SelfAnimator()) {}

// An empty pack isn't enough: a full farm keeps the bot here, where it can sit.
bool UnloadingBackPackAIStep::AbleExit() const {
    return !farmer.farm->IsFull() && farmer.backPack.IsEmpty();
}

void UnloadingBackPackAIStep::Enter() {
    farmer.wayfinder.GoToFarm(0);
}

void UnloadingBackPackAIStep::Update() {
    if (!farmer.farm->IsFull()) {
        StandUp();
        farmer.wayfinder.GoToFarm(farmer.index);
    } else if (!isSit) {
        farmer.wayfinder.GoToSeat();
        if (farmer.wayfinder.IsAtSeat()) SitDown();
    }
}

void UnloadingBackPackAIStep::SitDown() {
    // A Stand trigger not yet consumed could otherwise raise the bot again right after it sits.
    selfAnimator->ResetTrigger("Stand");
    selfAnimator->SetTrigger("Sit");
    isSit = true;
}

void UnloadingBackPackAIStep::StandUp() {
    // Clearing the flag in the test makes repeated calls from Update and Exit harmless.
    if (std::exchange(isSit, false)) selfAnimator->SetTrigger("Stand");
}

}  // namespace game

/*
 * Passes the length of the character controller's velocity to the animator on each late update, so
 * the parameter follows real movement in all directions, vertical included, and not the input.
 */
#include "bridge_race/flow/bridge_character_animator_controller.h"

#include "engine/physics/character_controller.h"

namespace game {

REGISTER_TYPE(BridgeCharacterAnimatorController);

void BridgeCharacterAnimatorController::Describe(Schema<BridgeCharacterAnimatorController>& schema) {
    schema.Field("animator", &BridgeCharacterAnimatorController::animator).Required();
}

void BridgeCharacterAnimatorController::OnStart() {
    characterController = GetComponent<CharacterController>();
}

void BridgeCharacterAnimatorController::OnLateUpdate() {
    animator->SetFloat(ANIM_KEY_MOVE, Length(characterController->Velocity()));
}

}  // namespace game

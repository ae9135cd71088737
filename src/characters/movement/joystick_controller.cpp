/*
 * Keeps the joystick's response to touch and the visibility of its panel in step with two
 * conditions: the flag that callers set and the state of the game. A change of either leads to
 * UpdateJoystick, which works out the result afresh from both, so it does not matter which changes
 * first.
 */
#include "characters/movement/joystick_controller.h"

#include "characters/movement/visible_floating_joystick.h"
#include "foundation/levels/in_game_controller_base.h"
#include "interface/panels/panel_hider.h"

namespace game {

REGISTER_TYPE(JoystickController);

void JoystickController::Describe(Schema<JoystickController>& schema) {
    schema.Field("joystick", &JoystickController::joystick);
}

void JoystickController::SetJoystickAvailable(bool value) {
    joystickAvailable = value;
    UpdateJoystick();
}

void JoystickController::UpdateJoystick() {
    // A flag set before OnStart has found the controller is only stored; the call that closes
    // OnStart applies it.
    if (!joystick || !inGameController) return;
    const bool usable = joystickAvailable && inGameController->GameState() == GameState::InGame;
    joystick->SetIsInteractable(usable);
    if (panelHider) usable ? panelHider->Show(this, false) : panelHider->Hide(this, true);
}

void JoystickController::OnStart() {
    if (!joystick) joystick = FindComponent<VisibleFloatingJoystick>();
    if (joystick) panelHider = joystick->GetComponent<PanelHider>();
    inGameController = FindComponent<InGameControllerBase>();
    if (inGameController) inGameController->OnChangeInGameState.Subscribe(this, &JoystickController::UpdateJoystick);
    UpdateJoystick();
}

}  // namespace game

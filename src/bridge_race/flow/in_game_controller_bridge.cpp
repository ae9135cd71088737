#include "bridge_race/flow/in_game_controller_bridge.h"

#include "engine/input/input.h"
#include "foundation/game.h"
#include "foundation/sound/sound_event_receiver.h"

namespace game {

REGISTER_TYPE(InGameControllerBridge);

void InGameControllerBridge::Describe(Schema<InGameControllerBridge>& schema) {
    schema.Base<InGameControllerBase>();
    schema.Field("startSound", &InGameControllerBridge::startSound);
}

void InGameControllerBridge::StartGame() {
    StartRoutine(StartOnTouch());
}

Routine InGameControllerBridge::StartOnTouch() {
    while (!Input::IsPointerHeld()) co_await NextFrame();
    if (GameState() != GameState::PrepareGame) co_return;  // The developer tools have finished it meanwhile.
    Game::GlobalSoundEventReceiver().Play(startSound);
    InGameControllerBase::StartGame();
}

}  // namespace game

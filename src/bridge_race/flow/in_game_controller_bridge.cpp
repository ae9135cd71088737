#include "bridge_race/flow/in_game_controller_bridge.h"

#include "bridge_race/screen/bridge_race_ui_controller.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/finish/base_rewarded_finish_panel.h"

namespace game {

REGISTER_TYPE(InGameControllerBridge);

void InGameControllerBridge::Describe(Schema<InGameControllerBridge>& schema) {
    schema.Base<InGameControllerBase>();
    schema.Field("startSound", &InGameControllerBridge::startSound);
}

void InGameControllerBridge::FinishLevel() {
    if (GameState() == GameState::Finished) return;
    // One write: a quit in the ceremony finds the race either still to win, or won and paid.
    const Prefs::Batch finish;
    SetInGameState(GameState::Finished);
    if (const Ref<BridgeRaceUIController> screen = FindComponent<BridgeRaceUIController>()) {
        screen->FinishPanel()->CompleteLevel();
    } else {
        Game::LevelsController().CompleteCurrent();
    }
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

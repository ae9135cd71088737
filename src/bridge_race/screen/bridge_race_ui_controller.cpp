#include "bridge_race/screen/bridge_race_ui_controller.h"

#include "foundation/levels/game_state.h"
#include "interface/finish/base_rewarded_finish_panel.h"

namespace game {

REGISTER_TYPE(BridgeRaceUIController);

void BridgeRaceUIController::Describe(Schema<BridgeRaceUIController>& schema) {
    schema.Base<GameUIController>();
    schema.Field("restartPanel", &BridgeRaceUIController::restartPanel).Required();
    schema.Field("bridgeDeathCommentPanel", &BridgeRaceUIController::bridgeDeathCommentPanel).Required();
    schema.Field("tapToStartPanel", &BridgeRaceUIController::tapToStartPanel).Required();
}

void BridgeRaceUIController::OnCreate() {
    GameUIController::OnCreate();
    FinishPanel()->Deactivate();
    restartPanel->Deactivate();
    bridgeDeathCommentPanel->Deactivate();
    tapToStartPanel->SetActive(true);
}

void BridgeRaceUIController::OnChangeInGameState(GameState state) {
    GameUIController::OnChangeInGameState(state);
    tapToStartPanel->SetActive(state == GameState::PrepareGame);
    // A bot may win while the player lies in the water; the ceremony then takes the place of the restart.
    if (state == GameState::Finished && restartPanel->Object().IsActive()) restartPanel->Hide();
}

}  // namespace game

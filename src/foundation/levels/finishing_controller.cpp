/*
 * Ends a building level in two steps: CompleteLevel settles the outcome at once, then StartFinish
 * runs the visible part. Keeping them apart lets the InGameController put the first into one batch
 * of writes before the celebration begins. Both steps do without the finish panel when the UI has
 * none.
 */
#include "foundation/levels/finishing_controller.h"

#include "engine/camera/virtual_camera.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "interface/hud/game_ui_controller.h"

namespace game {
namespace {

constexpr int kFinishCameraPriority = 100;

}  // namespace

REGISTER_TYPE(FinishingController);

void FinishingController::Describe(Schema<FinishingController>& schema) {
    schema.Field("finishCamera", &FinishingController::finishCamera).Required();
    schema.Field("celebration", &FinishingController::celebration);
    schema.Field("finishBoardDelay", &FinishingController::finishBoardDelay);
}

void FinishingController::CompleteLevel() {
    const Ref<GameUIController> screen = GameUIController::Instance();
    if (screen && screen->FinishPanel()) {
        screen->FinishPanel()->CompleteLevel();
    } else {
        // Without a panel the player's level index still advances, but no reward is paid here.
        Game::LevelsController().CompleteCurrent();
    }
}

void FinishingController::StartFinish() {
    finishCamera->SetPriority(kFinishCameraPriority);
    if (celebration) celebration->SetActive(true);
    StartRoutine(ShowFinishPanel());
}

Routine FinishingController::ShowFinishPanel() {
    co_await Seconds(finishBoardDelay);
    // Looked up after the wait, so that a UI which went away during the delay is not used.
    const Ref<GameUIController> screen = GameUIController::Instance();
    if (screen && screen->FinishPanel()) screen->FinishPanel()->Show();
}

}  // namespace game

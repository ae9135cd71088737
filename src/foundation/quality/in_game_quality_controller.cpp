/*
 * Averages the frame rate over windows of play and lowers the quality when a full window falls
 * short. OnUpdate feeds the meter only while CanMeasure agrees, and otherwise empties it. Focus,
 * pause and quality changes go through LockFor, which empties the meter and holds measuring off
 * for a while, so a window never spans an interruption.
 */
#include "foundation/quality/in_game_quality_controller.h"

#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/quality/quality_controller.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

// Real seconds that the frame rate is given to settle.
constexpr float kLockAfterChange = 1;
constexpr float kLockAfterInterruption = 0.5f;

}  // namespace

void InGameQualityController::OnCreate() {
    inGameController = FindComponent<InGameControllerBase>();
    // Frames drawn just after a switch would distort the average, so each announced change starts
    // the window again.
    Game::QualityController().OnQualityChanged.Subscribe(this, [this] { LockFor(kLockAfterChange); });
}

void InGameQualityController::OnUpdate() {
    if (Orvane::gameConfig().disableDynamicQuality != 0) return;
    if (!CanMeasure()) return fpsMeter.Reset();

    QualityController& quality = Game::QualityController();
    fpsMeter.AddCurrentFrame();
    if (fpsMeter.PassedTime < quality.QualityControllerConfig().CollectStatsTime) return;
    // The comparison is strict: with a threshold of 30, an average of 29.5 steps down and exactly
    // 30 stays.
    if (quality.CurrentQualityInfo().AverageFpsForDowngrade > fpsMeter.AverageFps()) quality.DowngradeQuality();
    fpsMeter.Reset();
}

void InGameQualityController::OnFocus(bool focused) {
    LockFor(kLockAfterInterruption);
    applicationHasFocus = focused;
}

void InGameQualityController::OnPause(bool /*paused*/) {
    LockFor(kLockAfterInterruption);
}

bool InGameQualityController::CanMeasure() const {
    // The lowest step leaves nothing to step down to. The controller is tested before its state is
    // read, since the lookup in OnCreate may have found none.
    return !Game::QualityController().IsLowestQuality() && inGameController &&
           inGameController->GameState() == GameState::InGame && Time::RealNow() >= changeLockTime &&
           applicationHasFocus;
}

void InGameQualityController::LockFor(float realSeconds) {
    fpsMeter.Reset();
    changeLockTime = Time::RealNow() + realSeconds;
}

}  // namespace game

/*
 * Decides whether to ask for a rating and reports the outcome to the caller. `ShowIfNeed` marks
 * the request as made, then starts a routine on a runner object that is created on first use and
 * kept across scenes, so a scene change does not cut off the wait for `onDone`. `IsAsking` looks
 * at that same routine.
 */
#include "interface/analytics/rate_us_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/player/player_data.h"
#include "foundation/utilities/action_extensions.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

constexpr std::string_view PREFS_SAVE_KEY = "RateUsState";
/// Any higher state means that the request has been made.
constexpr int PREFS_SAVE_COUNTER = 2;
constexpr float kSecondsAfterPopup = 1;

RateUsController& Runner() {
    if (const Ref<RateUsController> existing = FindComponent<RateUsController>()) return *existing;
    SceneObject& object = SceneObject::Create("[RateUsController]");
    object.KeepAcrossScenes();
    return object.AddComponent<RateUsController>();
}

}  // namespace

void RateUsController::ShowIfNeed(Callback<bool> onDone) {
    // Nothing is asked on the first level, index 0, or once the stored state is 3 or more.
    if (Game::PlayerData().CurrentLevelIndex() <= 0 || Prefs::GetInt(PREFS_SAVE_KEY) > PREFS_SAVE_COUNTER) {
        onDone(false);
        return;
    }
    // Saved before the popup appears, so closing the game while it is open does not lead to a
    // second request.
    Prefs::SetInt(PREFS_SAVE_KEY, PREFS_SAVE_COUNTER + 1);
    Prefs::Flush();
    RateUsController& runner = Runner();
    runner.request = runner.StartRoutine(runner.Show(std::move(onDone)));
}

bool RateUsController::IsAsking() {
    const Ref<RateUsController> runner = FindComponent<RateUsController>();
    return runner && runner->request.IsRunning();
}

Routine RateUsController::Show(Callback<bool> onDone) {
    const bool wasShown = Orvane::showRateAppPopup();
    if (wasShown) co_await RealSeconds(kSecondsAfterPopup);
    ActionExtensions::SafeInvoke(onDone, wasShown);
}

}  // namespace game

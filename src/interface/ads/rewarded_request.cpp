/*
 * Chooses between two outcomes: with nothing ready for the type it plays a notice and drops
 * `onEarned` uncalled; otherwise the callback travels inside `onClosed`, which runs it only when
 * told the reward was earned.
 */
#include "interface/ads/rewarded_request.h"

#include "foundation/game.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/panels/flourishes.h"

namespace game {

void RequestRewarded(RewardType type, Callback<> onEarned, Ref<Animator> notice) {
    RewardedController& rewarded = Game::RewardedController();
    if (!rewarded.RewardReady(type)) return notice ? PlayShow(*notice) : GameUIController::ShowAdsNotReady();
    const auto onClosed = [onEarned](bool earned) {
        if (earned) onEarned();
    };
    rewarded.ShowRewarded(type, {&rewarded, onClosed});
}

}  // namespace game

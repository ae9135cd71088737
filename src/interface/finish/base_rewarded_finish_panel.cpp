/*
 * Separates crediting a reward from showing it. `Pay` fixes the amount, credits it and advances
 * the reward steps; `ShowPaid` then writes the amount and sends the coins after a delay. `Show`
 * prepares the ad button and starts the wait for the proceed group. An ad adds the multiplied part
 * on top of what was already paid, so `Pay` has to come before `MultiplyReward`.
 */
#include "interface/finish/base_rewarded_finish_panel.h"

#include "characters/aspects/character_aspects_controller.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/ads_proceed_button.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_request.h"
#include "interface/currency/money_info_block.h"
#include "interface/finish/bridge_game_rewards_controller.h"
#include "interface/finish/unlockable_camera_block.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/panels/group_fades.h"

namespace game {
namespace {

constexpr float kCoinsDelay = 1;  ///< Game seconds.
constexpr int kMoneyPerCoin = 10;

}  // namespace

REGISTER_TYPE(BridgeRaceFinishPanel);

void BaseRewardedFinishPanel::Describe(Schema<BaseRewardedFinishPanel>& schema) {
    schema.Base<AnimatedPanel>();
    schema.Field("moneyCountText", &BaseRewardedFinishPanel::moneyCountText).Required();
    schema.Field("adsButton", &BaseRewardedFinishPanel::adsButton).Required();
    schema.Field("proceedGroup", &BaseRewardedFinishPanel::proceedGroup).Required();
    schema.Field("delayToShowProceed", &BaseRewardedFinishPanel::delayToShowProceed);
    schema.Field("moneyInfoBlock", &BaseRewardedFinishPanel::moneyInfoBlock);
    schema.Field("moneySpawnPoint", &BaseRewardedFinishPanel::moneySpawnPoint).Required();
    schema.Field("moneyCountOnVictory", &BaseRewardedFinishPanel::moneyCountOnVictory);
    schema.Operation("MultiplyReward", &BaseRewardedFinishPanel::MultiplyReward);
    schema.Operation("LoadNextLevel", &BaseRewardedFinishPanel::LoadNextLevel);
}

void BaseRewardedFinishPanel::Show() {
    AnimatedPanel::Show();
    Activate();
    GroupFades::Switch(*proceedGroup, false);
    // A wait left from an earlier `Show` would bring the proceed group in too soon.
    proceedWait.Stop();
    proceedWait = StartRoutine(WaitForProceed());
}

void BaseRewardedFinishPanel::Activate() {
    BasePanel::Activate();
    adsButton->Activate(RewardType::MultiplyReward);
}

void BaseRewardedFinishPanel::SetReward() {
    Pay();
    ShowPaid();
}

void BaseRewardedFinishPanel::CompleteLevel() {
    // The batch lasts to the end of the function, so it has to be declared before both calls.
    // `Pay` goes first because an override may read the current level, and completing it moves the
    // player on.
    const Prefs::Batch rewardAndCompletion;
    Pay();
    Game::LevelsController().CompleteCurrent();
}

void BaseRewardedFinishPanel::Pay() {
    const BridgeGameRewardsInfo step = Game::BridgeGameRewardsController().GetActiveReward();
    // Cleared first, so that a step without a reward does not show the preview of an earlier
    // payment.
    paidVisualObject = nullptr;
    // A step with a count of zero leaves `moneyCountOnVictory` as it was, 150 unless authored, and
    // that amount is still paid. Its preview and aspect are skipped.
    if (step.RewardCount > 0) {
        moneyCountOnVictory = step.RewardCount;
        paidVisualObject = step.VisualObject;
        const auto aspects = FindComponent<CharacterAspectsController>();
        if (step.AddAspect && aspects) aspects->AddAspect(step.RewardedAspect, true, false);
    }
    PayReward();
}

void BaseRewardedFinishPanel::ShowPaid() {
    UnlockableCameraBlock::Show(paidVisualObject);
    ShowReward();
}

void BaseRewardedFinishPanel::MultiplyReward() {
    // Once the multiplier has been earned, further presses do nothing.
    if (!adsGetted) RequestRewarded(RewardType::MultiplyReward, {this, &BaseRewardedFinishPanel::OnRewardShowed});
}

void BaseRewardedFinishPanel::LoadNextLevel() {
    // The rating popup may come first, and the loading screen only a moment after it.
    proceedGroup->SetInteractable(false);
    Game::LevelsController().LoadNext();
}

void BaseRewardedFinishPanel::UpdateVictoryMoneyCount(int count) {
    moneyCountText->SetText(fmt::format("+{}", count));
}

void BaseRewardedFinishPanel::ShowProceed() {
    // Runs when the wait ends, or earlier after an ad. In the second case the wait must stop, or
    // it would fade the group in again.
    proceedWait.Stop();
    GroupFades::Appear(*proceedGroup);
}

void BaseRewardedFinishPanel::OnCreate() {
    moneyInfoBlock = FindMoneyInfoBlock();
}

void BaseRewardedFinishPanel::OnRewardShowed() {
    adsGetted = true;
    adsButton->Hide();
    const double multiplier = Game::RewardedController().RewardMultiplier();
    // The base amount is already credited, so only the rest is added. For 25 and a multiplier of
    // 1.5 the extra is 12 and the text reads "+37", which matches 25 + 12.
    const int extra = TruncateToInt(moneyCountOnVictory * (multiplier - 1));
    Game::PlayerMoneyController().AddMoney(extra, "finish_ads");
    UpdateVictoryMoneyCount(TruncateToInt(moneyCountOnVictory * multiplier));
    if (!proceedGroup->Object().IsActiveSelf()) ShowProceed();
    LaunchCoins(extra);
}

void BaseRewardedFinishPanel::PayReward() {
    // Looks the counter up instead of reading the field, since payment may come before `OnCreate`
    // has filled it. The counter has to be told before `AddMoney`, which changes the money it
    // watches.
    if (const Ref<MoneyInfoBlock> counter = FindMoneyInfoBlock(); counter && counter->IsActiveAndEnabled())
        counter->IgnoreMoneyChange();
    Game::PlayerMoneyController().AddMoney(moneyCountOnVictory, "finish");
    Game::BridgeGameRewardsController().IncreaseActiveRewardId();
}

void BaseRewardedFinishPanel::ShowReward() {
    UpdateVictoryMoneyCount(moneyCountOnVictory);
    // The routine holds its own copy of the amount, so a change to `moneyCountOnVictory` during
    // the delay does not alter the coins.
    StartRoutine(LaunchCoinsLater(moneyCountOnVictory));
}

Ref<MoneyInfoBlock> BaseRewardedFinishPanel::FindMoneyInfoBlock() const {
    if (moneyInfoBlock) return moneyInfoBlock;
    const Ref<GameUIController> screen = GameUIController::Instance();
    return screen ? screen->MoneyBlock() : nullptr;
}

void BaseRewardedFinishPanel::LaunchCoins(int amount) {
    if (moneyInfoBlock) moneyInfoBlock->SpawnMoneyAt(moneySpawnPoint->Position(), amount, kMoneyPerCoin);
    // Called even when there is no counter to fly to, so an override's effects still play.
    OnCoinsLaunched();
}

Routine BaseRewardedFinishPanel::LaunchCoinsLater(int amount) {
    co_await Seconds(kCoinsDelay);
    LaunchCoins(amount);
}

Routine BaseRewardedFinishPanel::WaitForProceed() {
    // Real time, so the way on appears even while game time stands still. The coins wait in game
    // time.
    co_await RealSeconds(delayToShowProceed);
    ShowProceed();
}

}  // namespace game

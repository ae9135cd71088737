/*
 * Pays a level by its own computed reward instead of the race steps. `Pay` may run ahead of the
 * panel, through `CompleteLevel`, or from `Activate` if nothing has been paid yet. Either way it
 * leaves the caption and the amount behind for `Activate` to show.
 */
#include "interface/finish/mine_game_finish_panel.h"

#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/haptics/vibration_event_config.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/ads/gems_math_controller.h"
#include "interface/currency/money_info_block.h"
#include "interface/finish/unlockable_camera_block.h"
#include "interface/hud/level_caption.h"
#include "interface/panels/panel_hider.h"

namespace game {

REGISTER_TYPE(MineGameFinishPanel);

void MineGameFinishPanel::Describe(Schema<MineGameFinishPanel>& schema) {
    schema.Base<BaseRewardedFinishPanel>();
    schema.Field("victoryVisualObject", &MineGameFinishPanel::victoryVisualObject);
    schema.Field("hideOnShow", &MineGameFinishPanel::hideOnShow);
    schema.Field("levelText", &MineGameFinishPanel::levelText).Required();
    schema.Field("moneySoundConfig", &MineGameFinishPanel::moneySoundConfig);
    schema.Field("moneyVibroConfig", &MineGameFinishPanel::moneyVibroConfig);
}

void MineGameFinishPanel::Activate() {
    BaseRewardedFinishPanel::Activate();
    for (const Ref<PanelHider>& hider : hideOnShow) hider->Hide(this, false);
    // Shown on its own, and not by the level's finish, it completes the level itself.
    if (!isPaid) CompleteLevel();
    // Has to follow the payment, because `Pay` is what fills the caption.
    levelText->SetText(levelCaption);
    ShowPaid();
}

void MineGameFinishPanel::Pay() {
    // The level's own number: completing it moves the player on to the next.
    levelCaption = CurrentLevelCaption();
    // Nothing here clears this, so a second `Activate` shows the same payment without crediting it
    // again.
    isPaid = true;
    const LevelsController& levels = Game::LevelsController();
    // With no current level, the reward is that of the desired one.
    const LevelInfo* level = levels.Current() ? levels.Current() : levels.GetDesiredLevelInfo();
    moneyCountOnVictory = Game::GemsMathController().GetLevelReward(*level);
    // Also advances the race reward steps, although their amounts are not used here.
    PayReward();
}

void MineGameFinishPanel::ShowPaid() {
    UnlockableCameraBlock::Show(victoryVisualObject);
    ShowReward();
}

void MineGameFinishPanel::OnRewardShowed() {
    // Must come before the base call, which credits the extra money and then launches its coins.
    if (moneyInfoBlock) moneyInfoBlock->IgnoreMoneyChange();
    BaseRewardedFinishPanel::OnRewardShowed();
}

void MineGameFinishPanel::OnCoinsLaunched() {
    // Plays for each launch: the coins of the reward and those of the ad.
    Game::UiSoundEventReceiver().Play(moneySoundConfig);
    Game::SmartVibroController().Play(moneyVibroConfig);
}

}  // namespace game

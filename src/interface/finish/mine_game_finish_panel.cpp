#include "interface/finish/mine_game_finish_panel.h"

#include "engine/storage/prefs.h"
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
    levelText->SetText(CurrentLevelCaption());
    for (const Ref<PanelHider>& hider : hideOnShow) hider->Hide(this, false);
    const Prefs::Batch rewardAndCompletion;
    SetReward();
    Game::LevelsController().CompleteCurrent();
}

void MineGameFinishPanel::SetReward() {
    const LevelsController& levels = Game::LevelsController();
    const LevelInfo* level = levels.Current() ? levels.Current() : levels.GetDesiredLevelInfo();
    moneyCountOnVictory = Game::GemsMathController().GetLevelReward(*level);
    UnlockableCameraBlock::Show(victoryVisualObject);
    if (moneyInfoBlock) moneyInfoBlock->IgnoreMoneyChange();
    PayReward();
    ShowReward();
}

void MineGameFinishPanel::OnRewardShowed() {
    if (moneyInfoBlock) moneyInfoBlock->IgnoreMoneyChange();
    BaseRewardedFinishPanel::OnRewardShowed();
}

void MineGameFinishPanel::OnCoinsLaunched() {
    Game::UiSoundEventReceiver().Play(moneySoundConfig);
    Game::SmartVibroController().Play(moneyVibroConfig);
}

}  // namespace game

/*
 * Shows one quest as a row with icon, description and progress, and lets its animator drive the
 * sequence. ClearQuestVisual fills the row and plays "Show", whose end event calls InvokeOnShowed.
 * MakeFinished triggers "Finish", whose end event calls InvokeFinishShow. An ordinary row waits
 * for its owner to call MakeFinished, while an extra one calls it by itself and then switches its
 * object off.
 */
#include "quests/hud/quest_visual_block.h"

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/haptics/vibration_event_config.h"
#include "foundation/localization/localize_keys.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/currency/money_info_block.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/hud/show_me_how_panel.h"
#include "quests/quests_controller.h"

namespace game {

namespace {

constexpr int kMostFlyingGems = 10;

}  // namespace

REGISTER_TYPE(QuestVisualBlock);

void QuestVisualBlock::Describe(Schema<QuestVisualBlock>& schema) {
    schema.Field("selfAnimator", &QuestVisualBlock::selfAnimator).Required();
    schema.Field("questImage", &QuestVisualBlock::questImage).Required();
    schema.Field("progressText", &QuestVisualBlock::progressText).Required();
    schema.Field("fillLine", &QuestVisualBlock::fillLine).Required();
    schema.Field("questDescription", &QuestVisualBlock::questDescription).Required();
    schema.Field("unknownQuestVisual", &QuestVisualBlock::unknownQuestVisual);
    schema.Field("moneyBlock", &QuestVisualBlock::moneyBlock);
    schema.Field("rewardConfig", &QuestVisualBlock::rewardConfig);
    schema.Field("rewardVibroConfig", &QuestVisualBlock::rewardVibroConfig);
    schema.Field("selfButton", &QuestVisualBlock::selfButton).Required();
    schema.Field("showMeHowPanel", &QuestVisualBlock::showMeHowPanel);
    schema.Operation("ShowTarget", &QuestVisualBlock::ShowTarget);
    // The animations call these by name, so the strings must match the events that Validate asks
    // for.
    schema.Operation("InvokeOnShowed", &QuestVisualBlock::InvokeOnShowed);
    schema.Operation("InvokeFinishShow", &QuestVisualBlock::InvokeFinishShow);
}

void QuestVisualBlock::Validate() const {
    selfAnimator->RequireStates({"Show"});
    selfAnimator->RequireParameters({"Blink", "Finish"});
    // Without the first event an extra row would not finish, and without the second it would not
    // go away.
    selfAnimator->RequireEvents({"InvokeOnShowed", "InvokeFinishShow"});
}

void QuestVisualBlock::ClearQuestVisual(BaseQuest& quest, bool bySelf) {
    // An extra row drops a hint that was still pending. An ordinary row keeps it, so
    // AllowShowMeHow may be called before this.
    if (bySelf) {
        allowShowMeHow = false;
        DeactivateShowMeHow();
    }
    // The button leads to the target of the quests controller, not to that of this row's quest, so
    // an extra row has it off.
    selfButton->SetEnabled(!bySelf);
    useBySelf = bySelf;
    activeQuest = quest;
    // The progress text still holds the old numbers here, so callers follow up with SetFilledInfo.
    fillLine->SetFillAmount(0);
    questDescription->SetText(quest.GetDescription());
    const Sprite* icon = quest.GetQuestIcon();
    questImage->SetSprite(icon ? icon : unknownQuestVisual);

    SetBlinking(false);
    // One left over from the quest before would finish this one unearned.
    selfAnimator->ResetTrigger("Finish");
    selfAnimator->Play("Show");
}

void QuestVisualBlock::SetFilledInfo(float fill, std::string text) {
    fillLine->SetFillAmount(fill);
    progressText->SetText(std::move(text));
}

void QuestVisualBlock::SetBlinking(bool blinking) {
    selfAnimator->SetBool("Blink", blinking);
}

void QuestVisualBlock::MakeFinished(bool playGemsSound) {
    if (playGemsSound) Game::UiSoundEventReceiver().Play(rewardConfig);
    Game::SmartVibroController().Play(rewardVibroConfig);
    selfAnimator->SetTrigger("Finish");
    // The quest decides whether there are gems to show, so finishing a row does not by itself send
    // them flying.
    if (activeQuest->TakeRewardToShow()) ShowReward();
}

void QuestVisualBlock::ShowReward() {
    // Looked up at the first reward and then kept. Without a counter the gems are skipped, but the
    // finish goes on.
    if (!moneyBlock && GameUIController::Instance()) moneyBlock = GameUIController::Instance()->MoneyBlock();
    if (!moneyBlock) return;
    const int reward = activeQuest->CompletionReward();
    moneyBlock->Show();
    const Vec3 icon = questImage->Object().Position();
    // A reward of 25 passes 10 here, to limit the icons, while the next call gets the full 25.
    moneyBlock->SpawnMoneyAt(icon, std::min(reward, kMostFlyingGems), 1);
    moneyBlock->SpawnFlyingMoneyAt(icon, reward);
}

void QuestVisualBlock::AllowShowMeHow(bool withFinger) {
    // A hint that is already open belongs to the earlier permission, so it is closed first.
    DeactivateShowMeHow();
    allowShowMeHow = true;
    showFinger = withFinger;
}

void QuestVisualBlock::DeactivateShowMeHow() {
    if (showMeHowPanel) showMeHowPanel->Object().SetActive(false);
}

void QuestVisualBlock::ShowTarget() {
    if (const auto controller = FindComponent<QuestsController>()) controller->LookOnQuestTarget();
    OnPressed.Invoke();
    if (showMeHowPanel) showMeHowPanel->Hide();
}

void QuestVisualBlock::InvokeOnShowed() {
    // Listeners go first, so a hint that one of them allows here still comes up this time.
    OnShowed.Invoke();
    if (useBySelf) {
        // The permission is used up by the exchange below, so one call to AllowShowMeHow gives at
        // most one hint.
        MakeFinished(true);
    } else if (std::exchange(allowShowMeHow, false) && showMeHowPanel) {
        showMeHowPanel->Activate();
        showMeHowPanel->SetShowMeHowTutorial(GlobalConstants::Localize::SHOW_ME_HOW, showFinger);
    }
}

void QuestVisualBlock::InvokeFinishShow() {
    OnFinishShow.Invoke();
    DeactivateShowMeHow();
    // Being inactive is also what marks the row as free for the panel to use again.
    if (useBySelf) Object().SetActive(false);
}

}  // namespace game

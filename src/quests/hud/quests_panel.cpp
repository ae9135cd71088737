/*
 * Keeps the main row in step with the controller's active quest and adds extra rows for background
 * quests that get completed. SetQuest starts the row, UpdateActiveQuestValue sets a new
 * destination, and OnUpdate moves the bar there and finishes the row when it is full. The end of
 * that animation asks the controller for the next quest, which comes back through SetQuest. While
 * the panel is disabled, a new quest waits in inactiveQuest until ShowForcefully takes it up.
 */
#include "quests/hud/quests_panel.h"

#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/haptics/vibration_event_config.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/sound/sound_event_receiver.h"
#include "quests/hud/quest_visual_block.h"
#include "quests/quests_controller.h"

namespace game {

namespace {

bool IsLevelIn(GameState state) {
    const Ref<InGameControllerBase> game = FindComponent<InGameControllerBase>();
    // Without a level controller the answer is no for every state.
    return game && game->GameState() == state;
}

}  // namespace

REGISTER_TYPE(QuestsPanel);

void QuestsPanel::Describe(Schema<QuestsPanel>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("activeBlock", &QuestsPanel::activeBlock).Required();
    schema.Field("additiveQuestsTemplate", &QuestsPanel::additiveQuestsTemplate).Required();
    schema.Field("additiveQuestsTransform", &QuestsPanel::additiveQuestsTransform).Required();
    schema.Field("speed", &QuestsPanel::speed);
    schema.Field("soundReceiver", &QuestsPanel::soundReceiver).Required();
    schema.Field("showConfig", &QuestsPanel::showConfig);
    schema.Field("fillProgressConfig", &QuestsPanel::fillProgressConfig);
    schema.Field("rewardConfig", &QuestsPanel::rewardConfig);
}

void QuestsPanel::OnCreate() {
    // Subscribed before the first SetQuest below, which already starts the row's animation.
    activeBlock->OnShowed.Subscribe(this, &QuestsPanel::OnRowShowed);
    activeBlock->OnFinishShow.Subscribe(this, &QuestsPanel::OnRowFinished);
    AllowShowMeHow(false);
    Deactivate();

    questsController = FindComponent<QuestsController>();
    if (!questsController) return;
    questsController->OnActiveQuestChanged.Subscribe(this, [this] { SetQuest(questsController->ActiveQuest()); });
    questsController->OnQuestCompleted.Subscribe(this, &QuestsPanel::ShowAdditiveQuest);
    // The controller may have chosen its quest before this subscription, so the present one is
    // fetched by hand.
    SetQuest(questsController->ActiveQuest());
}

void QuestsPanel::SetQuest(Ref<BaseQuest> quest) {
    if (!IsEnabled()) {
        // A null does not overwrite the waiting quest.
        if (quest) inactiveQuest = quest;
        return;
    }
    // Otherwise the old quest would go on moving the bar of the new one.
    if (activeQuest) activeQuest->OnChangeCurrentValue.Unsubscribe(this);
    activeQuest = quest;
    if (!quest) return;

    quest->OnChangeCurrentValue.Subscribe(this, &QuestsPanel::UpdateActiveQuestValue);
    Show();
    activeBlock->ClearQuestVisual(*quest, false);
    startValue = quest->GetBaseValue();
    maxValue = quest->DestinationValue();
    fillDestinationValue = quest->CurrentValue();
    // The bar starts at the present value, so OnUpdate rests until the value rises. A quest that
    // is already complete is finished by OnRowShowed instead.
    fillCurrentValue = static_cast<float>(fillDestinationValue);
    RefreshBar();
}

void QuestsPanel::ShowAdditiveQuest(BaseQuest& quest) {
    // The active quest has the main row and must not appear twice.
    if (!quest.Config().WorkInBackground || activeQuest == &quest) return;
    quest.MarkAsAdditiveCompleted();
    QuestVisualBlock& block = FreeAdditiveBlock();
    block.Object().SetActive(true);
    Show();
    block.ClearQuestVisual(quest, true);
    // An extra row is full from the start: a destination of 5 reads "5/5".
    block.SetFilledInfo(1, fmt::format("{0}/{0}", quest.DestinationValue()));
}

QuestVisualBlock& QuestsPanel::FreeAdditiveBlock() {
    // Extra rows switch themselves off when they finish, so a new one is made just when all the
    // cached ones are still in use.
    for (const Ref<QuestVisualBlock>& block : additiveBlocksCache) {
        if (!block->Object().IsActiveSelf()) return *block;
    }
    return *additiveBlocksCache.emplace_back(
        Instantiate<QuestVisualBlock>(additiveQuestsTemplate, additiveQuestsTransform));
}

void QuestsPanel::Show() {
    // The last row may end after the level has, when the panel must not come back over the finish.
    if (IsLevelIn(GameState::Finished)) return;
    CanvasGroupPanel::Show();
    // The panel also opens outside of play, but then without the sound.
    if (IsLevelIn(GameState::InGame)) soundReceiver->Play(showConfig);
}

void QuestsPanel::HideForcefully() {
    // From here on SetQuest stores quests instead of showing them. The current one is stored too,
    // so that it can be started over later.
    SetEnabled(false);
    if (activeQuest) inactiveQuest = activeQuest;
    activeBlock->Object().SetActive(false);
}

void QuestsPanel::ShowForcefully() {
    if (IsEnabled()) return;
    // Must come before SetQuest, which would otherwise put the quest straight back into waiting.
    SetEnabled(true);
    activeBlock->Object().SetActive(true);
    SetQuest(std::exchange(inactiveQuest, nullptr));
}

void QuestsPanel::AllowShowMeHow(bool showFinger) {
    activeBlock->AllowShowMeHow(showFinger);
}

void QuestsPanel::OnRowShowed() {
    // For a quest that was complete before its row came up, the bar has no way left to go, so
    // OnUpdate would not finish it.
    if (activeQuest && activeQuest->IsCompleted()) activeBlock->MakeFinished(true);
}

void QuestsPanel::OnRowFinished() {
    if (!ignoreNextQuest) questsController->GoToNextQuest();
}

void QuestsPanel::UpdateActiveQuestValue(BaseQuest& quest) {
    const int value = quest.CurrentValue();
    if (value == fillDestinationValue) return;
    if (value >= maxValue) {
        soundReceiver->Play(fillProgressConfig);
        Game::SmartVibroController().Play(rewardConfig);
    }
    fillDestinationValue = value;
    // Measured from what the bar shows now, not from the previous destination, so a change in
    // mid-fill carries on smoothly.
    const float way = static_cast<float>(value) - fillCurrentValue;
    // `speed` acts as a duration: from 2 to 5 with a speed of 0.5 gives 6 units a second, and the
    // bar arrives after half a second however long the way.
    fillSpeed = way / speed;
    activeBlock->SetBlinking(way > 0);
}

void QuestsPanel::OnUpdate() {
    const auto destination = static_cast<float>(fillDestinationValue);
    // Once the bar has arrived, the steps below are skipped until the value rises again.
    if (fillCurrentValue >= destination) return;
    fillCurrentValue = MoveTowards(fillCurrentValue, destination, Time::Delta() * fillSpeed);
    if (fillCurrentValue >= destination) activeBlock->SetBlinking(false);
    RefreshBar();
    if (fillCurrentValue >= static_cast<float>(maxValue)) activeBlock->MakeFinished(false);
}

void QuestsPanel::RefreshBar() {
    // A quest that the earlier ones have already covered shows as full.
    const int from = startValue < maxValue ? startValue : 0;
    const int needed = maxValue - from;
    const float done =
        std::max(std::min(fillCurrentValue - static_cast<float>(from), static_cast<float>(needed)), 0.0f);
    // With nothing needed the bar is full, which also avoids a division by zero.
    const float fill = needed > 0 ? done / static_cast<float>(needed) : 1;
    // Cut off rather than rounded, so the text reaches a number when the bar does: 1.9 still reads
    // as 1.
    activeBlock->SetFilledInfo(fill, fmt::format("{}/{}", TruncateToInt(done), needed));
}

}  // namespace game

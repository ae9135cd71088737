/*
 * Shows progress through the level's quests as one bar, with a circle closing each run of
 * neighbouring quests of the same group. A change of the chains rebuilds the circles and the
 * counts; a change of the active quest reads those counts to restart the fill and mark the
 * circles. On start the chains must therefore be read first.
 */
#include "interface/hud/ui_maint_target.h"

#include "interface/hud/level_caption.h"
#include "quests/quests_controller.h"

namespace game {

REGISTER_TYPE(UiMaintTarget);

void UiMaintTarget::Describe(Schema<UiMaintTarget>& schema) {
    schema.Field("progressImage", &UiMaintTarget::progressImage).Required();
    schema.Field("levelCounter", &UiMaintTarget::levelCounter);
    schema.Field("questProgressCircleTemplate", &UiMaintTarget::questProgressCircleTemplate).Required();
}

void UiMaintTarget::OnStart() {
    if (levelCounter) levelCounter->SetText(CurrentLevelCaption());
    questsController = FindComponent<QuestsController>();
    if (!questsController) return;
    questsController->OnActiveQuestChanged.Subscribe(this, &UiMaintTarget::UpdateActiveQuest);
    questsController->OnQuestChainsChanged.Subscribe(this, &UiMaintTarget::UpdateChains);
    UpdateChains();
    UpdateActiveQuest();
}

// Quests of groups A, A, B give the counts 2 and 1 and a total of 3. Only neighbours are compared,
// so a group that comes back later gets another entry.
void UiMaintTarget::UpdateChains() {
    for (const GroupInfo& group : groupInfos) {
        if (group.circle) Destroy(group.circle->Object());
    }
    groupInfos.clear();
    tottalCount = 0;
    Ref<BaseQuest> previous;
    for (const Ref<BaseQuest>& quest : questsController->AllQuests()) {
        if (!previous || quest->QuestsGroup() != previous->QuestsGroup()) {
            const auto circle = Instantiate<QuestProgressCircle>(questProgressCircleTemplate, progressImage->Object());
            if (circle) circle->SetComplete(false, true);
            // Stored even without a circle, so that the counts of the later groups still add up.
            groupInfos.push_back({0, circle});
        }
        ++groupInfos.back().questsCount;
        ++tottalCount;
        previous = quest;
    }
    PlaceMarkers();
}

void UiMaintTarget::PlaceMarkers() {
    // At least 1, so that an empty list does not divide by zero. A bar 300 wide with counts 2 and
    // 1 puts circles at 200 and 300.
    const float unitsPerQuest = progressImage->Rectangle().Size().x / static_cast<float>(std::max(tottalCount, 1));
    int quests = 0;
    for (const GroupInfo& group : groupInfos) {
        quests += group.questsCount;
        if (group.circle)
            UiRect::Of(group.circle->Object()).SetAnchoredPosition({static_cast<float>(quests) * unitsPerQuest, 0});
    }
}

void UiMaintTarget::UpdateActiveQuest() {
    if (tottalCount <= 0) return;
    int done = QuestsBeforeActive();
    // A fill still on its way to the old target must not compete with the new one.
    StopAllRoutines();
    StartRoutine(FillTo(Clamp01(static_cast<float>(done) / static_cast<float>(tottalCount))));
    for (const GroupInfo& group : groupInfos) {
        if (group.circle) group.circle->SetComplete(done >= group.questsCount, false);
        // What is left counts against the next group: with 2 done and counts 2 and 1, the first
        // passes 2 >= 2 and the second fails 0 >= 1.
        done -= group.questsCount;
    }
}

int UiMaintTarget::QuestsBeforeActive() const {
    return questsController->AllQuestsDone() ? tottalCount : std::max(questsController->GetActiveQuestIndex(), 0);
}

Routine UiMaintTarget::FillTo(float target) {
    // Only rises gradually, by at most a whole bar per second; a lower target is set at once
    // below.
    while (progressImage->FillAmount() < target) {
        progressImage->SetFillAmount(MoveTowards(progressImage->FillAmount(), target, Time::Delta()));
        co_await NextFrame();
    }
    progressImage->SetFillAmount(target);
}

}  // namespace game

/*
 * Carries a quest from activation through completion to payment. `SetIsActive` switches the
 * derived class's listening, and `SetCurrentValue` deactivates the quest, announces completion and
 * lets go of the arrow once the destination is reached. Taking the reward freezes the value. Child
 * quests form a tree from which a later quest gathers unpaid rewards.
 */
#include "quests/base_quest.h"

#include "foundation/game.h"
#include "interface/sdk/orvane.h"
#include "quests/generation/quest_generation_data.h"
#include "quests/guidance/destination_arrow.h"
#include "quests/guidance/destination_arrow_remote_data_controller.h"
#include "world/things/thing_config.h"

namespace game {

BaseQuest::BaseQuest(const BaseQuestConfig& config, const QuestGenerationData& data)
    : destinationValue(data.DestinationValue),
      config(&config),
      thingConfig(data.ThingConfig),
      questsGroup(data.QuestsGroup) {
    // The child enters itself in its parent's list, so a parent has to be built before its
    // children.
    if (data.ParentQuest) data.ParentQuest->childQuests.emplace_back(this);
}

const Sprite* BaseQuest::GetQuestIcon() const {
    return thingConfig ? thingConfig->Icon : nullptr;
}

std::string BaseQuest::DescribeTask(std::string_view verbKey, std::string_view nameKey) {
    return Orvane::getLocalizedString(verbKey) + " " + GetSignedColor() + Orvane::getLocalizedString(nameKey);
}

void BaseQuest::SetCurrentValue(int value) {
    if (isRewardTaken) return;
    const bool wasCompleted = IsCompleted();
    currentValue = value;
    OnChangeCurrentValue.Invoke(*this);
    if (!IsCompleted()) return;

    // Listening ends before completion is announced, so handlers of `OnCompleted` find the quest
    // inactive. A further rise, say from 5 to 6 of 5, raises only the change event.
    SetIsActive(false);
    if (!wasCompleted) OnCompleted.Invoke(*this);
    StopWorkWithArrow();
}

void BaseQuest::FinishImmideatelly() {
    if (!IsCompleted()) SetCurrentValue(destinationValue);
}

void BaseQuest::SetIsActive(bool value) {
    // The flag is stored before `StartListen` runs. If the first value completes the quest there,
    // the nested `SetIsActive(false)` sees it as active and unsubscribes.
    if (std::exchange(isActive, value) == value) return;
    if (value) {
        StartListen();
    } else {
        StopListen();
    }
}

void BaseQuest::MarkAsRewardTaken(bool notify) {
    isRewardTaken = true;
    if (notify) OnRewardTaken.Invoke(*this);
}

void BaseQuest::MarkAsRewardPaid() {
    // Set before the notification, so that handlers of `OnRewardTaken` already see a reward to
    // show.
    isRewardToShow = true;
    MarkAsRewardTaken(true);
}

void BaseQuest::FinishDependentQuests(const BaseQuest* activeQuest) {
    completionReward = FinishParallelAndGetReward(0, activeQuest);
}

int BaseQuest::FinishParallelAndGetReward(int result, const BaseQuest* activeQuest) {
    // With 5 of its own, an unpaid child of 5 and a paid child of 5, the result is 10. The
    // children then count as paid, so a second pass gives 10 again. A paid child adds nothing
    // itself, but its own children are still visited.
    if (!isRewardTaken) result += completionReward;
    for (const Ref<BaseQuest>& child : childQuests) {
        // Leaves out the active quest together with everything below it.
        if (child == activeQuest) continue;
        result = child->FinishParallelAndGetReward(result, activeQuest);
        child->MarkAsRewardTaken(false);
    }
    return result;
}

void BaseQuest::StartWorkWithArrow(DestinationArrow& arrow) {
    destinationArrow = arrow;
    if (!Game::DestinationArrowRemoteDataController().IsSimpleMode()) StartWorkWithArrowUsual();
    RebuildArrow();
}

void BaseQuest::RebuildArrow() {
    if (!destinationArrow) return;
    if (Game::DestinationArrowRemoteDataController().IsSimpleMode()) {
        RebuildArrowSimple();
    } else {
        RebuildArrowUsual();
    }
}

void BaseQuest::StopWorkWithArrow() {
    if (!destinationArrow) return;
    std::exchange(destinationArrow, nullptr)->DropTarget();
    // Called in the simple mode too, where `StartWorkWithArrowUsual` was not, so overrides must
    // cope with having nothing to stop.
    StopWorkWithArrowUsual();
}

void BaseQuest::RebuildArrowUsual() {
    PointArrowAt(FindNextStep());
}

void BaseQuest::RebuildArrowSimple() {
    const std::optional<CollectResourceQuestResult> target = GetQuestTarget();
    PointArrowAt(target ? std::optional(QuestStep{*target}) : std::nullopt);
}

void BaseQuest::PointArrowAt(const std::optional<QuestStep>& step) {
    if (!destinationArrow) return;
    if (step) {
        destinationArrow->SetTarget(step->target.Transform, step->target.ZoneConfig, step->alwaysShow);
    } else {
        destinationArrow->DropTarget();
    }
}

}  // namespace game

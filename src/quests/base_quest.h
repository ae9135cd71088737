#pragma once

#include "foundation/prelude.h"
#include "quests/quest_records.h"
#include "world/things/thing_fwd.h"

namespace engine {
class Sprite;
}

namespace game {

class BaseQuestConfig;
class DestinationArrow;
struct QuestGenerationData;

/// One task of a level. While active it listens to the game, and it completes once, when its value reaches its
/// destination.
class BaseQuest : public Trackable {
public:
    BaseQuest(const BaseQuest&) = delete;

    const BaseQuestConfig& Config() const { return *config; }
    /// May be null.
    const game::ThingConfig* ThingConfig() const { return thingConfig; }
    game::QuestsGroup QuestsGroup() const { return questsGroup; }
    const std::vector<Ref<BaseQuest>>& ChildQuests() const { return childQuests; }

    /// Its name in analytics.
    virtual std::string QuestName() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual const Sprite* GetQuestIcon() const;

    // Progress.

    int CurrentValue() const { return currentValue; }
    /// Ignored once the reward is taken.
    void SetCurrentValue(int value);
    int DestinationValue() const { return destinationValue; }
    /// The value from which its progress is shown.
    virtual int GetBaseValue() const { return 0; }
    bool IsCompleted() const { return currentValue >= destinationValue; }
    void FinishImmideatelly();
    /// Whether it is listening.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    virtual void OnAllQuestsInitialized() {}
    /// Whether the world shows that its work is not done. That happens when an older save file has to be read.
    virtual bool IsUndoneInWorld() const { return false; }
    /// Whether it is passed over when its turn comes.
    virtual bool NeedSkipOnShow() const { return false; }

    // The reward, in gems.

    int CompletionReward() const { return completionReward; }
    void SetCompletitionReward(int value) { completionReward = value; }
    bool IsRewardTaken() const { return isRewardTaken; }
    void MarkAsRewardTaken(bool notify);
    /// As the store holds it, over what the quest found in the world when it was made: a building raised after the
    /// store was written is still to be paid for.
    void RestoreRewardTaken(bool taken) { isRewardTaken = taken; }
    /// Marks the reward taken, with notification, and keeps it for a row to show.
    void MarkAsRewardPaid();
    /// Whether it was paid in this run and no row has yet shown the gems flying.
    bool HasRewardToShow() const { return isRewardToShow; }
    /// The same, and from now on it has none.
    bool TakeRewardToShow() { return std::exchange(isRewardToShow, false); }
    /// Whether it completed in the background and had a row of its own.
    bool IsAdditiveCompleted() const { return isAdditiveCompleted; }
    void MarkAsAdditiveCompleted() { isAdditiveCompleted = true; }
    /// Takes over the unpaid rewards of the quests that lead up to it, except the active one. They count as paid.
    void FinishDependentQuests(const BaseQuest* activeQuest);

    // Guidance.

    /// What the camera shows when the player asks.
    virtual std::optional<CollectResourceQuestResult> GetQuestTarget() = 0;
    /// Where the player should go now, given what is carried and what is ready; none while there is nowhere to go.
    virtual std::optional<QuestStep> FindNextStep() = 0;
    void StartWorkWithArrow(DestinationArrow& arrow);
    /// Aims the arrow again, if it holds one.
    void RebuildArrow();
    void StopWorkWithArrow();

    game::QuestGenerationType QuestGenerationType = game::QuestGenerationType::Default;
    Event<BaseQuest&> OnChangeCurrentValue;
    Event<BaseQuest&> OnCompleted;
    Event<BaseQuest&> OnRewardTaken;
    Event<BaseQuest&> OnOutOfReach;  ///< While it was listening, it has come to where it can never be completed.

protected:
    BaseQuest(const BaseQuestConfig& config, const QuestGenerationData& data);

    /// The colour tag that opens the name in a description.
    static std::string GetSignedColor() { return "<color=#b24ac8>"; }
    /// The texts of the two keys, the second in colour.
    static std::string DescribeTask(std::string_view verbKey, std::string_view nameKey);

    /// Subscribes before it takes its first value, since that may complete it, which unsubscribes.
    virtual void StartListen() = 0;
    virtual void StopListen() = 0;

    // In the usual arrow mode the arrow shows the next step, and follows the events that change it.
    virtual void StartWorkWithArrowUsual() {}
    virtual void StopWorkWithArrowUsual() {}
    virtual void RebuildArrowUsual();
    /// In the simple mode it points at one fixed place.
    virtual void RebuildArrowSimple();

    /// Hides the arrow when there is no step.
    void PointArrowAt(const std::optional<QuestStep>& step);

    int destinationValue = 0;

private:
    int FinishParallelAndGetReward(int result, const BaseQuest* activeQuest);

    const BaseQuestConfig* config;
    const game::ThingConfig* thingConfig;
    game::QuestsGroup questsGroup;
    std::vector<Ref<BaseQuest>> childQuests;
    Ref<DestinationArrow> destinationArrow;
    int currentValue = 0;
    int completionReward = 0;
    bool isActive = false;
    bool isRewardTaken = false;
    bool isRewardToShow = false;
    bool isAdditiveCompleted = false;
};

}  // namespace game

#pragma once

#include "quests/kinds/gathering_quest.h"

namespace game {

class ThingsPattern;

/// Bring the main construction up to so many of an item.
class PutResourcesOnMainBuildingQuest : public GatheringQuest {
public:
    PutResourcesOnMainBuildingQuest(const BaseQuestConfig& config, const QuestGenerationData& data);

    std::string QuestName() const override;
    std::string GetDescription() const override;
    /// How far the earlier quests for the same item have brought it.
    int GetBaseValue() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    std::optional<QuestStep> FindNextStep() override;
    bool IsUndoneInWorld() const override;

private:
    void StartListen() override;
    void StopListen() override;
    void RebuildArrowSimple() override;

    void CountUpTo(int value);
    QuestStep StepToConstruction() const;

    Ref<ThingsPattern> mainPattern;
};

}  // namespace game

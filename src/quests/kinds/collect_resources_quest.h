#pragma once

#include "quests/kinds/gathering_quest.h"

namespace game {

/// Pick up so many of an item. What is carried at its start counts, and what is given away is not taken off.
class CollectResourcesQuest : public GatheringQuest {
public:
    CollectResourcesQuest(const BaseQuestConfig& config, const QuestGenerationData& data)
        : GatheringQuest(config, data) {}

    std::string QuestName() const override;
    std::string GetDescription() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    std::optional<QuestStep> FindNextStep() override;

private:
    void StartListen() override;
    void StopListen() override;
};

}  // namespace game

#pragma once

#include "quests/base_quest.h"

namespace game {

class BackPackController;
class CollectResourcesQuestHelper;

/// A quest that sends the player for items, and so guides by the search for their source.
class GatheringQuest : public BaseQuest {
public:
    ~GatheringQuest() override;

protected:
    GatheringQuest(const BaseQuestConfig& config, const QuestGenerationData& data);

    /// Made on first use, and dropped with the arrow.
    CollectResourcesQuestHelper& Search();
    /// The next step toward `count` more of the item.
    std::optional<QuestStep> StepToward(const game::ThingConfig* thing, int count);

    Ref<BackPackController> playerBackPack;

private:
    void StartWorkWithArrowUsual() override;
    void StopWorkWithArrowUsual() override;

    std::unique_ptr<CollectResourcesQuestHelper> collectResourcesHelper;
};

}  // namespace game

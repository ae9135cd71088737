/*
 * Keeps one item search for the quest, used both for its steps and for its arrow.
 */
#include "quests/kinds/gathering_quest.h"

#include "quests/generation/quest_generation_data.h"
#include "quests/guidance/collect_resources_quest_helper.h"

namespace game {

GatheringQuest::GatheringQuest(const BaseQuestConfig& config, const QuestGenerationData& data)
    : BaseQuest(config, data), playerBackPack(data.Level->PlayerBackPack) {}

// Defined where CollectResourcesQuestHelper is complete, which the unique_ptr needs to delete it.
GatheringQuest::~GatheringQuest() = default;

CollectResourcesQuestHelper& GatheringQuest::Search() {
    if (!collectResourcesHelper)
        collectResourcesHelper = std::make_unique<CollectResourcesQuestHelper>(*playerBackPack);
    return *collectResourcesHelper;
}

std::optional<QuestStep> GatheringQuest::StepToward(const game::ThingConfig* thing, int count) {
    const auto source = Search().GetThingClosestTargetTransform(thing, {.DestinationCount = count});
    if (!source) return std::nullopt;
    return QuestStep{*source, true};
}

void GatheringQuest::StartWorkWithArrowUsual() {
    // Creates the search if need be, so that a change of its active zone rebuilds the arrow.
    Search().OnActiveZoneChanged.Subscribe(this, &BaseQuest::RebuildArrow);
}

void GatheringQuest::StopWorkWithArrowUsual() {
    if (collectResourcesHelper) collectResourcesHelper->Destroy();
    // A later Search() makes a new helper, which has no subscription until StartWorkWithArrowUsual
    // runs again.
    collectResourcesHelper.reset();
}

}  // namespace game

/*
 * Expands one request for an item into quests, recursively. GenerateQuests has GenerateQuestImpl
 * make them, puts them at the front of the target chain and hands each to GenerateChildren, which
 * asks the child configurations in turn. The request data is copied at each call, so branches keep
 * separate lineages and target chains while they all fill the one plan.
 */
#include "quests/generation/base_quest_config.h"

#include "quests/kinds/create_factory_quest.h"
#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "world/patterns/things_pattern.h"

namespace game {

REGISTER_TYPE(PutResourcesOnMainBuildingQuestConfig);

void BaseQuestConfig::Describe(Schema<BaseQuestConfig>& schema) {
    schema.Field("WorkInBackground", &BaseQuestConfig::WorkInBackground);
    schema.Field("questGenerationType", &BaseQuestConfig::questGenerationType);
    schema.Field("insertionType", &BaseQuestConfig::insertionType);
    schema.Field("trackInAnalytic", &BaseQuestConfig::trackInAnalytic);
    schema.Field("generatedQuests", &BaseQuestConfig::generatedQuests);
}

void BaseQuestConfig::GenerateQuests(QuestGenerationData data) const {
    if (!data.Lineage.insert({this, data.ThingConfig})) return;
    for (const Ref<BaseQuest>& quest : data.Plan->Prepend(data.TargetChain, GenerateQuestImpl(data))) {
        quest->QuestGenerationType = GetQuestGenerationType();
        // The children come from the quest's own configuration, which need not be this one,
        // although the type above does.
        if (data.GenerateChildQuests) quest->Config().GenerateChildren(*quest, data);
    }
}

void BaseQuestConfig::GenerateChildren(BaseQuest& quest, QuestGenerationData data) const {
    data.ParentQuest = quest;
    data.ThingConfig = quest.ThingConfig();
    data.DestinationValue = quest.DestinationValue();
    // A building gets only one quest, so no cycle runs through it, and it may well need an item that led to it.
    if (data.ParentQuest.As<CreateFactoryQuest>()) data.Lineage.clear();

    const QuestPlan::Chain chain = data.TargetChain;
    // Children that share the chain are each put in front of the last: A then B gives B, A,
    // parent. Own chains go in directly before the parent's, so there A stays ahead of B.
    for (const BaseQuestConfig* child : generatedQuests) {
        const bool wantsOwnChain = child->insertionType == InsertionType::NewChainBefore;
        data.TargetChain = wantsOwnChain ? data.Plan->InsertChainBefore(chain) : chain;
        child->GenerateQuests(data);
    }
}

BaseQuestConfig::Quests PutResourcesOnMainBuildingQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
    if (!data.Level->MainPattern->NodesMap().contains(data.ThingConfig)) return {};
    return One<PutResourcesOnMainBuildingQuest>(*this, data);
}

}  // namespace game

/*
 * Makes the quests to collect an item, the inputs of its factory or the materials of a building.
 * The configurations settle which item and how many, and MakeQuest limits the count and writes
 * both into its copy of the request. Where a separate configuration is passed to MakeQuest, the
 * quest belongs to that one, but the limit and the generation type are still those of the
 * configuration that was asked.
 */
#include "quests/generation/collect_quest_configs.h"

#include "interface/sdk/orvane.h"
#include "quests/kinds/collect_resources_quest.h"
#include "quests/kinds/create_factory_quest.h"
#include "world/buildings/building.h"

namespace game {

namespace {

Ref<Building> FirstBuildingOf(const QuestsChain& chain) {
    for (const Ref<BaseQuest>& quest : chain.Quests) {
        if (const auto buildingQuest = quest.As<CreateFactoryQuest>()) return buildingQuest->Building();
    }
    return nullptr;
}

}  // namespace

REGISTER_TYPE(CollectResourcesQuestConfig);
REGISTER_TYPE(CollectResourcesForMainBuildingQuestConfig);
REGISTER_TYPE(CollectInFactoryResourcesQuestConfig);
REGISTER_TYPE(CollectToBuildBuildingResourcesQuestConfig);

void CollectResourcesQuestConfig::Describe(Schema<CollectResourcesQuestConfig>& schema) {
    schema.Base<BaseQuestConfig>();
    schema.Field("maxCount", &CollectResourcesQuestConfig::maxCount);
}

BaseQuestConfig::Quests CollectResourcesQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
    Quests quests;
    if (data.Level->SpawnedThings.contains(data.ThingConfig) || data.Level->FindFactoryBuilding(data.ThingConfig)) {
        quests.push_back(MakeQuest(*this, data, data.ThingConfig, data.DestinationValue));
    }
    return quests;
}

QuestGenerationType CollectResourcesQuestConfig::GetQuestGenerationType() const {
    // A fake still goes through GenerateQuests, so its child quests are generated although it
    // drops out of play itself.
    if (Orvane::gameConfig().skipAllCollectQuests != 0) return QuestGenerationType::Fake;
    return BaseQuestConfig::GetQuestGenerationType();
}

std::unique_ptr<BaseQuest> CollectResourcesQuestConfig::MakeQuest(const BaseQuestConfig& config,
                                                                  QuestGenerationData data, const ThingConfig* thing,
                                                                  int64_t count) const {
    data.ThingConfig = thing;
    // With the default limit of 16, a count of 30 becomes 16 and a negative one 0. The limit is
    // applied before the cast, so a 64-bit count cannot be cut off.
    data.DestinationValue = static_cast<int>(std::max<int64_t>(std::min<int64_t>(count, maxCount), 0));
    return std::make_unique<CollectResourcesQuest>(config, data);
}

QuestGenerationType CollectResourcesForMainBuildingQuestConfig::GetQuestGenerationType() const {
    if (Orvane::gameConfig().skipMainBuildingCollectQuests != 0) return QuestGenerationType::Fake;
    return CollectResourcesQuestConfig::GetQuestGenerationType();
}

void CollectInFactoryResourcesQuestConfig::Describe(Schema<CollectInFactoryResourcesQuestConfig>& schema) {
    schema.Base<CollectResourcesQuestConfig>();
    schema.Field("collectResourcesQuestConfig", &CollectInFactoryResourcesQuestConfig::collectResourcesQuestConfig)
        .Required();
}

BaseQuestConfig::Quests CollectInFactoryResourcesQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
    Quests quests;
    const Ref<Building> factory = data.Level->FindFactoryBuilding(data.ThingConfig);
    if (!factory) return quests;
    for (const ProductionInfo& input : factory->ProductionIn()) {
        // Two inputs per item and 5 items wanted make 10. The product is formed in 64 bits, so
        // that it reaches the limit in MakeQuest without overflowing an int.
        const int64_t count = int64_t{input.Count} * data.DestinationValue;
        quests.push_back(MakeQuest(*collectResourcesQuestConfig, data, input.Thing, count));
    }
    return quests;
}

void CollectToBuildBuildingResourcesQuestConfig::Describe(Schema<CollectToBuildBuildingResourcesQuestConfig>& schema) {
    schema.Base<CollectResourcesQuestConfig>();
    schema
        .Field("collectResourcesQuestConfig", &CollectToBuildBuildingResourcesQuestConfig::collectResourcesQuestConfig)
        .Required();
}

BaseQuestConfig::Quests CollectToBuildBuildingResourcesQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
    Quests quests;
    // The building comes from a quest already in the chain, so this configuration must share its
    // parent's chain: one of its own starts empty and gives no quests.
    const Ref<Building> building = FirstBuildingOf(*data.TargetChain);
    if (!building || !building->Construction()) return quests;
    for (const auto& [thing, nodes] : building->NodesMap()) {
        // One item is needed per node.
        quests.push_back(MakeQuest(*collectResourcesQuestConfig, data, thing, std::ssize(nodes)));
    }
    return quests;
}

}  // namespace game

/*
 * Makes the quests to build factories, farms and the buildings that others depend on. Each
 * configuration takes its candidates from the surveyed level and drops those that the plan already
 * has a quest for, so the outcome depends on what was generated before it. Quests made here enter
 * the plan when GenerateQuests prepends them, after the whole batch is made.
 */
#include "quests/generation/building_quest_configs.h"

#include "quests/kinds/create_factory_quest.h"
#include "world/buildings/building.h"

namespace game {

namespace {

// Quests of derived kinds count too, because the plan selects by dynamic_cast.
template <class Quest>
bool HasQuestFor(const Building& building, const QuestPlan& plan) {
    return std::ranges::any_of(plan.All<Quest>(),
                               [&](const Ref<Quest>& quest) { return quest->Building() == &building; });
}

bool NeedsQuest(const Building& building, const QuestPlan& plan) {
    return !building.BuiltByDefault() && !HasQuestFor<CreateFactoryQuest>(building, plan);
}

/// Whether the item is mined, or made by a building that stands from the start or has a quest.
bool IsObtainable(const ThingConfig* thing, const QuestGenerationData& data) {
    const auto suppliesIt = [&](const Ref<Building>& building) {
        return building->Produces(thing) && !NeedsQuest(*building, *data.Plan);
    };
    return data.Level->SpawnedThings.contains(thing) || std::ranges::any_of(data.Level->AllBuildings, suppliesIt);
}

bool IsSuitableFarm(const Building& building, const QuestGenerationData& data) {
    if (building.BuildingType() != BuildingType::Farm || HasQuestFor<CreateFarmQuest>(building, *data.Plan))
        return false;
    // A farm without a construction needs no materials. Otherwise a single item that cannot be had
    // yet leaves the farm out, and a later request tests it again, when the plan may hold a quest
    // for the item's producer.
    return !building.Construction() ||
           std::ranges::all_of(building.NodesMap(), [&](const auto& entry) { return IsObtainable(entry.first, data); });
}

template <class Buildings>
std::vector<std::unique_ptr<BaseQuest>> MakeBuildingQuests(const BaseQuestConfig& config,
                                                           const QuestGenerationData& data,
                                                           const Buildings& buildings) {
    std::vector<std::unique_ptr<BaseQuest>> quests;
    for (const Ref<Building>& building : buildings) {
        // An empty entry is logged and passed over, so that the rest of the list still gets its
        // quests.
        if (!building) {
            Log::Error("You have missing in dependBuildings!");
        } else if (NeedsQuest(*building, *data.Plan)) {
            quests.push_back(std::make_unique<CreateBuildingQuest>(config, data, *building));
        }
    }
    return quests;
}

}  // namespace

REGISTER_TYPE(CreateFactoryQuestConfig);
REGISTER_TYPE(CreateFarmQuestConfig);
REGISTER_TYPE(CreateResourceDependendBuildingsQuestConfig);
REGISTER_TYPE(MainBuildingDependendBuildingsQuestConfig);

BaseQuestConfig::Quests CreateFactoryQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
    const Ref<Building> factory = data.Level->FindFactoryBuilding(data.ThingConfig);
    // No quest also means no children, so a factory that stands or is planned is not led up to a
    // second time.
    if (!factory || !NeedsQuest(*factory, *data.Plan)) return {};
    return One<CreateFactoryQuest>(*this, data, *factory);
}

BaseQuestConfig::Quests CreateFarmQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
    Quests quests;
    // The item in question plays no part here: each request goes through all buildings of the
    // level.
    for (const Ref<Building>& building : data.Level->AllBuildings) {
        if (IsSuitableFarm(*building, data))
            quests.push_back(std::make_unique<CreateFarmQuest>(*this, data, *building));
    }
    return quests;
}

BaseQuestConfig::Quests CreateResourceDependendBuildingsQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
    return MakeBuildingQuests(*this, data, data.Level->FindDependentBuildings(data.ThingConfig));
}

BaseQuestConfig::Quests MainBuildingDependendBuildingsQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
    const Ref<Building> main = data.Level->FindMainBuilding();
    return main ? MakeBuildingQuests(*this, data, main->DependentBuildings()) : Quests();
}

}  // namespace game

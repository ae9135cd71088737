/*
 * Turns the state of one building into a quest with a single step, from not built to built. The
 * listener waits for the construction's OnBuilt, and the guidance reads what the building still
 * requires to choose between delivering and gathering.
 */
#include "quests/kinds/create_factory_quest.h"

#include "foundation/localization/localize_keys.h"
#include "world/buildings/buildable_construction.h"
#include "world/buildings/building.h"
#include "world/things/back_pack_controller.h"

namespace game {

CreateFactoryQuest::CreateFactoryQuest(const BaseQuestConfig& config, const QuestGenerationData& data,
                                       game::Building& building)
    : GatheringQuest(config, data), building(building) {
    destinationValue = 1;
    if (!building.IsBuilt()) return;
    FinishImmideatelly();
    // Counts the reward as taken, so QuestsController::PayReward returns early for this quest.
    MarkAsRewardTaken(false);
}

Ref<ILockable> CreateFactoryQuest::Lockable() const {
    return building;
}

std::string CreateFactoryQuest::QuestName() const {
    return "CreateFactory-" + building->BuildingName();
}

std::string CreateFarmQuest::QuestName() const {
    return "CreateFarm-" + Building()->BuildingName();
}

std::string CreateBuildingQuest::QuestName() const {
    return "CreateBuilding-" + Building()->BuildingName();
}

std::string CreateFactoryQuest::GetDescription() const {
    return DescribeTask(GlobalConstants::Localize::BUILD, building->BuildingName());
}

const Sprite* CreateFactoryQuest::GetQuestIcon() const {
    return building->BuildingIcon();
}

std::optional<CollectResourceQuestResult> CreateFactoryQuest::GetQuestTarget() {
    return CollectResourceQuestResult::At(building->Object());
}

// Delivery comes first: one item with a worthwhile load is enough to send the player to the
// building. With 10 needed, 4 carried lead there only when the backpack is full.
std::optional<QuestStep> CreateFactoryQuest::FindNextStep() {
    const ThingCounts required = building->RequiredForBuild();
    for (const auto& [thing, needed] : required) {
        const int carried = playerBackPack->CountOfThings(thing);
        const bool hasLoad = carried >= needed || (carried > 0 && playerBackPack->IsFull());
        // Zero carried already satisfies zero needed, so an item with nothing left to deliver must
        // be ruled out here.
        if (needed > 0 && hasLoad) return QuestStep{*GetQuestTarget()};
    }
    for (const auto& [thing, needed] : required) {
        if (needed <= 0) continue;
        if (const std::optional<QuestStep> step = StepToward(thing, needed)) return step;
    }
    return std::nullopt;
}

bool CreateFactoryQuest::IsUndoneInWorld() const {
    return building->Construction() && !building->Construction()->IsCompleted();
}

void CreateFactoryQuest::StartListen() {
    const Ref<BuildableConstruction> construction = building ? building->Construction() : nullptr;
    // With no construction, or a finished one, there is no OnBuilt left to wait for.
    if (!construction || construction->IsCompleted()) return SetCurrentValue(1);
    construction->OnBuilt.Subscribe(this, &BaseQuest::FinishImmideatelly);
}

void CreateFactoryQuest::StopListen() {
    if (building && building->Construction()) building->Construction()->OnBuilt.Unsubscribe(this);
}

}  // namespace game

/*
 * Takes a picture of the level's scene and answers from it which buildings supply an item or are
 * depended on. Survey fills the lists in one pass, and FindFactoryBuilding and
 * FindDependentBuildings search those lists instead of the scene, so what appears later is missing
 * until the next survey.
 */
#include "quests/generation/quest_generation_data.h"

#include "characters/creatures/sheep_controller.h"
#include "characters/upgrades/user_unit.h"
#include "world/buildings/building.h"
#include "world/mining/mining_controller.h"
#include "world/patterns/things_pattern.h"
#include "world/things/back_pack_controller.h"

namespace game {

QuestLevel QuestLevel::Survey(ThingsPattern& mainPattern) {
    QuestLevel level{.MainPattern = mainPattern, .AllBuildings = FindComponents<Building>()};
    level.PlayerBackPack = UserUnit::BackPack();
    if (const auto mining = FindComponent<MiningController>()) level.AllMiningZones = mining->AllZones();
    for (const Ref<IMiningZone>& zone : level.AllMiningZones) {
        for (const ThingConfig* thing : zone->AvailableThings()) level.SpawnedThings.insert(thing);
    }
    for (const auto& sheep : FindComponents<SheepController>()) level.SpawnedThings.insert(sheep->WoolConfig());
    return level;
}

Ref<Building> QuestLevel::FindFactoryBuilding(const ThingConfig* thing) const {
    return game::FindFactoryBuilding(thing, AllBuildings);
}

Ref<Building> QuestLevel::FindMainBuilding() const {
    const Ref<Building> building = MainPattern->Object().GetComponentInParent<Building>();
    // A pattern that sits in another type of building, or in none, has no main building.
    return building && building->BuildingType() == BuildingType::MainBuilding ? building : nullptr;
}

OrderedSet<Ref<Building>> QuestLevel::FindDependentBuildings(const ThingConfig* thing) const {
    // A set, because a building that two sources depend on must come up once: MakeBuildingQuests
    // checks its candidates against the plan, not against each other.
    OrderedSet<Ref<Building>> found;
    const auto add = [&found](const IDependentBuildings& source) {
        for (const Ref<Building>& building : source.DependentBuildings()) found.insert(building);
    };
    for (const Ref<Building>& building : AllBuildings) {
        if (building->BuildingType() != BuildingType::MainBuilding && building->Produces(thing)) add(*building);
    }
    for (const Ref<IMiningZone>& zone : AllMiningZones) {
        if (zone && zone->AvailableThings().contains(thing)) add(*zone);
    }
    return found;
}

}  // namespace game

/*
 * Matches the map's buildings to the levels of the game's biomes and builds or empties each one by
 * the player's current level. All the work happens on creation, and the queries then read the
 * sorted list. They rely on its order by level, with buildings of the same level in sibling order.
 */
#include "quests/world_map/world_map_buildings_controller.h"

#include <ranges>

#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"

namespace game {
namespace {

using Info = WorldMapBuildingsController::MapBuildingInfo;

// The index runs on across biomes: with 3 levels in the first, the second level of the next biome
// gets index 3 + 1 = 4 and biome index 1. It has arrived once the current level is 5 or more.
std::optional<Info> LocateLevel(WorldMapBuilding& building, int currentLevel) {
    int index = 0;
    int biomIndex = 0;
    for (const BiomInfo& biom : Game::LevelsController().GameBioms()) {
        for (const LevelInfo* level : biom.Levels) {
            if (level == building.LevelInfo()) return Info{building, index, biomIndex, index < currentLevel};
            ++index;
        }
        ++biomIndex;
    }
    return std::nullopt;
}

/// The entries that share the level of the first one that is, or is not, arrived.
std::vector<Info> FirstGroup(const auto& infos, bool arrived) {
    std::vector<Info> group;
    for (const Info& info : infos) {
        if (info.IsArrived != arrived) continue;
        // The list is sorted by level, so the first different level ends the group.
        if (!group.empty() && info.BuildingLevel != group.front().BuildingLevel) break;
        group.push_back(info);
    }
    return group;
}

}  // namespace

REGISTER_TYPE(WorldMapBuildingsController);

void WorldMapBuildingsController::OnCreate() {
    std::vector<Ref<WorldMapBuilding>> buildings = FindComponents<WorldMapBuilding>(Inactive::Include);
    std::ranges::stable_sort(buildings, {}, [](const auto& building) { return building->Object().SiblingIndex(); });
    for (const auto& building : buildings) TryAddBuilding(*building, Game::PlayerData().CurrentLevelIndex());
    // A stable sort keeps the sibling order within a level.
    std::ranges::stable_sort(buildingInfos, {}, &Info::BuildingLevel);
}

void WorldMapBuildingsController::TryAddBuilding(WorldMapBuilding& building, int currentLevel) {
    const std::optional<Info> info = building.IsExits() ? LocateLevel(building, currentLevel) : std::nullopt;
    if (info) buildingInfos.push_back(*info);
    // A level not yet passed stays in the list although its building is emptied, so that
    // GetNextBuildings can find it.
    if (info && info->IsArrived) {
        building.Rebuild();
    } else {
        building.Deactivate();
    }
}

bool WorldMapBuildingsController::HasArrived() const {
    return std::ranges::any_of(buildingInfos, &Info::IsArrived);
}

std::vector<Info> WorldMapBuildingsController::LastArrivedBuildings() const {
    // Read backwards, the first arrived entry has the highest level passed. Its group comes out in
    // reverse sibling order.
    return FirstGroup(buildingInfos | std::views::reverse, true);
}

std::vector<Info> WorldMapBuildingsController::GetNextBuildings() const {
    return FirstGroup(buildingInfos, false);
}

}  // namespace game

#pragma once

#include "quests/world_map/world_map_building.h"

namespace game {

/// Builds the miniatures of the levels that the player has passed, and hides the others.
class WorldMapBuildingsController : public Component {
public:
    struct MapBuildingInfo {
        Ref<game::WorldMapBuilding> WorldMapBuilding;
        int BuildingLevel = 0;  ///< The global index of its level.
        int BiomIndex = 0;
        bool IsArrived = false;  ///< Whether that level is passed.
    };

    bool HasArrived() const;
    /// Null without buildings.
    const MapBuildingInfo* GetFirstBuilding() const { return buildingInfos.empty() ? nullptr : &buildingInfos.front(); }
    /// Those of the highest level passed.
    std::vector<MapBuildingInfo> LastArrivedBuildings() const;
    /// Those of the lowest level not passed.
    std::vector<MapBuildingInfo> GetNextBuildings() const;

    /// A building whose level no game biome lists is hidden and left out.
    void TryAddBuilding(WorldMapBuilding& building, int currentLevel);

private:
    void OnCreate() override;

    std::vector<MapBuildingInfo> buildingInfos;  ///< By level.
};

}  // namespace game

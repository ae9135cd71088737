#pragma once

#include "engine/core/date_time.h"
#include "foundation/prelude.h"

namespace game {

/// What each biome of the world map has earned with, and since when. Every change is stored at once.
class MapBiomIncomeData {
public:
    struct BiomInfo {
        std::string Name;  ///< Of the biome's object in the map scene.
        int ActiveBuildings = 0;
        DateTime LastGetTime;
    };

    MapBiomIncomeData() { Load(); }

    /// An empty record for a biome that has none.
    BiomInfo Get(std::string_view biomName) const;
    void Set(const BiomInfo& info);
    /// A missing or damaged preference leaves no records.
    void Load();
    void Save() const;

    /// When enough will be waiting to tell the player; the end of time without records.
    DateTime GetTimeOfNextAlert() const;

private:
    std::vector<BiomInfo> biomInfos;
};

}  // namespace game

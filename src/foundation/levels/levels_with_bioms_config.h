#pragma once

#include "foundation/levels/level_info.h"

namespace game {

/// A biome's name and its levels, in play order.
struct BiomInfo {
    static void Describe(Schema<BiomInfo>& schema);

    int CountOfGameType(GameType type) const;

    std::string Name;
    std::vector<const LevelInfo*> Levels;
};

/// The authored sequence of levels.
class LevelsWithBiomsConfig : public Asset {
public:
    static void Describe(Schema<LevelsWithBiomsConfig>& schema);

    /// By asset name; null when no list has it.
    const LevelInfo* FindLevelInfo(std::string_view name) const;

    std::vector<BiomInfo> gameBioms;
    BiomInfo endgameBiom;  ///< Repeats without end after the game biomes.
    const LevelInfo* mapMetaInfo = nullptr;
    std::vector<const LevelInfo*> additionLevelsInBuild;  ///< Further levels that remote data may name.

private:
    void OnLoaded() override;
};

}  // namespace game

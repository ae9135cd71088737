/*
 * Loads the authored level sequence and finds levels in it by name. The LevelsController starts
 * from a copy of these biomes and may replace them with remote ones, for which FindLevelInfo turns
 * the names into assets. OnLoaded rejects a sequence that could not go on after the game biomes.
 */
#include "foundation/levels/levels_with_bioms_config.h"

namespace game {

REGISTER_TYPE(LevelsWithBiomsConfig);

void BiomInfo::Describe(Schema<BiomInfo>& schema) {
    schema.Field("Name", &BiomInfo::Name);
    schema.Field("Levels", &BiomInfo::Levels);
}

int BiomInfo::CountOfGameType(GameType type) const {
    return static_cast<int>(std::ranges::count(Levels, type, &LevelInfo::GameType));
}

void LevelsWithBiomsConfig::Describe(Schema<LevelsWithBiomsConfig>& schema) {
    schema.Field("gameBioms", &LevelsWithBiomsConfig::gameBioms);
    schema.Field("endgameBiom", &LevelsWithBiomsConfig::endgameBiom).Required();
    schema.Field("mapMetaInfo", &LevelsWithBiomsConfig::mapMetaInfo);
    schema.Field("additionLevelsInBuild", &LevelsWithBiomsConfig::additionLevelsInBuild);
}

void LevelsWithBiomsConfig::OnLoaded() {
    // Stops the load here, since the index lookup takes a remainder by this size and would
    // otherwise divide by zero.
    if (endgameBiom.Levels.empty()) throw ContentError("the endgame biome needs at least one level");
}

const LevelInfo* LevelsWithBiomsConfig::FindLevelInfo(std::string_view name) const {
    const auto search = [name](const std::vector<const LevelInfo*>& levels) {
        const auto found = std::ranges::find(levels, name, &LevelInfo::Name);
        return found == levels.end() ? nullptr : *found;
    };
    // The first match wins: game biomes, then the endgame, the additional levels and last the
    // world map.
    for (const BiomInfo& biom : gameBioms) {
        if (const LevelInfo* level = search(biom.Levels)) return level;
    }
    if (const LevelInfo* level = search(endgameBiom.Levels)) return level;
    if (const LevelInfo* level = search(additionLevelsInBuild)) return level;
    return mapMetaInfo && mapMetaInfo->Name() == name ? mapMetaInfo : nullptr;
}

}  // namespace game

#pragma once

#include "foundation/levels/levels_with_bioms_config.h"

namespace game {

/// Turns the player's level index into a level and a biome, and starts the loads that move the game on.
/// Every index is global and counts from 0: the game biomes' levels in order, then the endgame's, over and over.
class LevelsController : public Trackable {
public:
    static constexpr std::string_view kBootScene = "Init";

    LevelsController();

    /// Replaces the configured lists with those of the remote key "levels".
    void ParceFromRemoteConfig();

    const std::vector<BiomInfo>& GameBioms() const { return gameBioms; }
    const BiomInfo& EndgameBiom() const { return endgameBiom; }
    /// The level being played or loaded; null before the first load.
    const LevelInfo* Current() const { return levelInfo; }
    void SetCurrent(const LevelInfo* level) { levelInfo = level; }
    const BiomInfo& ActiveBiom() const { return GetBiomOfLevel(levelInfo); }

    /// Never null.
    const LevelInfo* GetLevelInfo(int index) const;
    /// The level at the player's index.
    const LevelInfo* GetDesiredLevelInfo() const;
    /// The level's first index; the player's index, with an error in the log, for one that no biome has.
    int GetLevelId(const LevelInfo* level) const;
    /// The number of game biomes stands for the endgame biome.
    int GetActiveBiomIndex(int index) const;
    int GetActiveBiomIndex() const;
    /// The first game biome that has it, else the endgame biome.
    const BiomInfo& GetBiomOfLevel(const LevelInfo* level) const;

    /// How many levels before the index are not world-map entries. The player sees this number plus one.
    int GetVisualLevelId(int index) const;
    /// The visual number of the first level of a game biome.
    int GetBiomStartLevelIndex(int biomIndex) const;
    bool IsMapLevelId(int index) const;
    /// Whether the player has reached a world-map entry.
    bool ShowsMapBefore() const;

    /// Loads the level at the player's index.
    void LoadNext();
    void LoadMapMeta();
    void RestartLevel();
    /// Advances the player's index.
    void CompleteCurrent();

    Event<> OnChange;  ///< After each completed load.

private:
    std::vector<const LevelInfo*> GameLevels() const;
    /// Nothing can be played without its scene, so the game stops.
    static void StopForScene(const std::string& name);

    std::vector<BiomInfo> gameBioms;
    BiomInfo endgameBiom;
    const LevelInfo* levelInfo = nullptr;
};

}  // namespace game

#pragma once

#include "foundation/player/game_settings.h"

namespace game {

/// Where the player stands in the sequence of levels, and their settings.
class PlayerData {
public:
    static constexpr char CURRENT_LEVEL_INDEX[] = "PP_CLDNX";

    /// Counts from 0 over all biomes, world-map entries included.
    int CurrentLevelIndex() const { return std::max(0, currentLevelIndex.Value()); }
    void SetCurrentLevelIndex(int index) { currentLevelIndex.SetValue(index); }
    void IncreaseCurrentLevelIndex() { SetCurrentLevelIndex(TruncateToInt(CurrentLevelIndex() + 1.0)); }

    game::GameSettings& GameSettings() { return settings; }

    void OnOrvaneInitialized() { settings.OnOrvaneInitialized(); }

private:
    PrefIntValue currentLevelIndex{CURRENT_LEVEL_INDEX, 0};
    game::GameSettings settings;
};

}  // namespace game

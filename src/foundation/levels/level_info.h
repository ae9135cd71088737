#pragma once

#include "foundation/prelude.h"

namespace game {

class ThingsPatternConfig;

enum class GameType { BuildingGame = 0, BridgeGame = 10, MapMeta = 20 };
DESCRIBE_ENUM(GameType, BuildingGame, BridgeGame, MapMeta);

/// One entry of the level lists. Its asset name identifies it in remote data and preference keys.
class LevelInfo : public Asset {
public:
    static void Describe(Schema<LevelInfo>& schema);

    /// The main construction; null for a race or the world map.
    const ThingsPatternConfig* MainPattern() const { return mainPattern; }

    std::string SceneName;
    game::GameType GameType = game::GameType::BuildingGame;
    int CompletionReward = 100;
    int QuestsSummaryReward = 100;  ///< Shared out among the level's quests.

private:
    const ThingsPatternConfig* mainPattern = nullptr;
};

}  // namespace game

#pragma once

#include "support/game/game_test.h"

namespace game {

class BackPackController;

/// A shipped building level without its intro and tutorial, in which no building is locked.
class LevelTest : public GameTest {
protected:
    LevelTest() { frameSeconds = 1.0f / 30; }

    /// Returns once the level runs and has its quests.
    void Enter(std::string_view levelName = "Meadow1");

    static SceneObject& Player();
    static BackPackController& BackPack();
    /// Puts the player at an offset from a scene object, and lets the camera and the triggers catch up.
    void StandAt(std::string_view objectName, Vec3 offset = kZero);
    /// Fills a building's site, and waits for the building.
    void Build(std::string_view buildingName);
};

}  // namespace game

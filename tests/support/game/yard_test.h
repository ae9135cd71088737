#pragma once

#include "characters/movement/player_movement.h"
#include "support/game/level_test.h"

namespace game {

/// Steers with the real joystick, on the test template Characters/Yard or in a shipped level.
class YardTest : public LevelTest {
protected:
    /// `objects` are added to the yard.
    void PlayYard(std::string_view objects = "");

    /// Holds the joystick toward a direction on the ground.
    void Steer(Vec3 direction);
    void LetGo();
    /// Steers until the condition holds, lets go, and says whether it held in time.
    [[nodiscard]] bool SteerUntil(Vec3 direction, const std::function<bool()>& condition, float maxSeconds = 10);

    static PlayerMovement& Movement() { return *Player().GetComponent<PlayerMovement>(); }
    static Vec3 PlayerPosition() { return Player().Position(); }

private:
    bool isSteering = false;
};

}  // namespace game

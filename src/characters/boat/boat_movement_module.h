#pragma once

#include "characters/movement/movement_modules.h"

namespace game {

class BoatController;
class CharacterAnimatorBoatModule;

/// Sailing: the boat drives along its own heading and slows in a turn. Letting go of the joystick asks to land.
class BoatMovementModule final : public PlayerMovementModuleBase {
public:
    static void Describe(Schema<BoatMovementModule>& schema);

    void Activate(BoatController& boat);
    void UpdateMovement(Vec3 input) override;

private:
    void WatchForRelease(bool isSteering);
    void Steer(Vec3 direction);

    float speed = 3;
    Vec2 angles{5, 80};              ///< Degrees of turn: full thrust up to the first, the least from the second.
    Vec2 speedCoefficient{0.2f, 1};  ///< The least thrust and the full.
    float magnitudeSpeed = 2;        ///< Change of thrust a second.
    Ref<CharacterAnimatorBoatModule> boatAnimationModule;

    Ref<BoatController> boatController;
    Vec3 lastDirection;
    float currentMagnitude = 0;
    bool isMoving = false;
};

}  // namespace game

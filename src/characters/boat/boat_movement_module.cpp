/*
 * Turns the player's input into sailing. Each update first checks whether the player has let go,
 * which may land them through the boat controller, and then turns, tilts and moves the boat if the
 * unit is still on one. currentMagnitude carries the thrust from frame to frame, so the boat
 * gathers speed and coasts to a stop.
 */
#include "characters/boat/boat_movement_module.h"

#include "characters/animation/character_animator_module.h"
#include "characters/boat/boat_controller.h"
#include "characters/movement/player_movement.h"
#include "engine/input/input.h"

namespace game {

void BoatMovementModule::Describe(Schema<BoatMovementModule>& schema) {
    schema.Base<PlayerMovementModuleBase>();
    schema.Field("speed", &BoatMovementModule::speed);
    schema.Field("angles", &BoatMovementModule::angles);
    schema.Field("speedCoefficient", &BoatMovementModule::speedCoefficient);
    schema.Field("magnitudeSpeed", &BoatMovementModule::magnitudeSpeed);
    schema.Field("boatAnimationModule", &BoatMovementModule::boatAnimationModule);
}

void BoatMovementModule::Activate(BoatController& boat) {
    boatController = boat;
    lastDirection = Unit().InputDirection();
    currentMagnitude = 0;
}

void BoatMovementModule::UpdateMovement(Vec3 input) {
    const Vec3 direction = Normalized(input);
    const bool isSteering = direction != kZero;
    if (isSteering) lastDirection = direction;
    WatchForRelease(isSteering);
    if (!Unit().OnBoat()) return;

    ProceedGravity();
    if (isSteering) {
        Steer(direction);
    } else {
        boatAnimationModule->SetHeel(0);
        currentMagnitude = MoveTowards(currentMagnitude, 0, magnitudeSpeed * Time::Delta());
    }
    // lastDirection keeps the last direction that was not zero, so its length still lets the boat
    // coast after steering ends.
    Move(Flat(Unit().Object().Forward()) * std::min(Length(lastDirection), 1.0f) * speed * currentMagnitude);
}

void BoatMovementModule::WatchForRelease(bool isSteering) {
    // A held pointer counts as moving even with no direction, so landing is tried once, at the
    // actual release.
    const bool wasMoving = std::exchange(isMoving, isSteering || Input::IsPointerHeld());
    if (wasMoving && !isMoving) boatController->TryUnmount(Unit().Object().Position());
}

void BoatMovementModule::Steer(Vec3 direction) {
    TurnToward(LookRotation(direction));
    const Vec3 heading = Flat(Unit().Object().Forward());
    const float turn = Angle(direction, heading);
    // Uses the angle still left after this frame's turn. With the default values, 42.5 degrees
    // lies halfway between 5 and 80, which gives a thrust of 0.6.
    const float thrust = Lerp(speedCoefficient.y, speedCoefficient.x, InverseLerp(angles.x, angles.y, turn));
    currentMagnitude = MoveTowards(currentMagnitude, thrust, magnitudeSpeed * Time::Delta());
    boatAnimationModule->SetHeel(Cross(heading, direction).y >= 0 ? turn : -turn);
}

}  // namespace game

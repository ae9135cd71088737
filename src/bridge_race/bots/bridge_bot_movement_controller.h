#pragma once

#include "characters/movement/path_follower.h"

namespace game {

class PlayerMovement;

/// Steers a bot racer along a path, in place of the joystick.
class BridgeBotMovementController : public Component {
public:
    static void Describe(Schema<BridgeBotMovementController>& schema);

    /// Gives the input of one frame.
    void MoveToDestination(Vec3 point);

private:
    void OnCreate() override;
    void OnStart() override;
    void Recalculate();

    float recalculationDelay = 0.2f;  ///< Game seconds, before a random addition.

    Ref<PlayerMovement> movement;
    Vec3 destinationPoint;
    PathFollower path;
    float nextRecalculationTime = 0;
};

}  // namespace game

#pragma once

#include "foundation/levels/game_state.h"
#include "foundation/prelude.h"

namespace game {

class InGameControllerBase;

/// The rig of the finish shot: it circles the finished construction, and the player may turn it by hand.
class FinishCameraController : public Component {
public:
    static void Describe(Schema<FinishCameraController>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnChangeInGameState(GameState state);
    void RotateByInput();
    void AutoRotate();
    void Turn(float degrees);

    Ref<SceneObject> invisibleCameraOrigin;  ///< The child that carries the pitch.
    float turnSpeed = 3;
    float verticalRotMin = -80;
    float verticalRotMax = 80;
    bool detachOnFinish = true;
    float autoRotateLockDelay = 2;  ///< Game seconds that it rests after a touch.
    float autoRotateSpeed = 0.05f;  ///< Times `turnSpeed`, the degrees of each frame.

    Ref<InGameControllerBase> gameController;
    float lockAutoRotateTime = std::numeric_limits<float>::lowest();
    Quat originStartRotation;
    float smoothDampVelocity = 0;
};

}  // namespace game

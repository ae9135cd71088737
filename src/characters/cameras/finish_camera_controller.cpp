/*
 * Once the game state is Finished, turns the rig about the vertical, by the pointer while it is
 * held and otherwise by itself after a rest. Yaw goes to this object and pitch to
 * invisibleCameraOrigin, whose rotation at creation is the pose that the automatic turn eases back
 * to.
 */
#include "characters/cameras/finish_camera_controller.h"

#include "engine/input/input.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/utilities/rotation_helpers.h"

namespace game {

namespace {

constexpr float kPitchReturnTime = 2;

}  // namespace

REGISTER_TYPE(FinishCameraController);

void FinishCameraController::Describe(Schema<FinishCameraController>& schema) {
    schema.Field("invisibleCameraOrigin", &FinishCameraController::invisibleCameraOrigin).Required();
    schema.Field("turnSpeed", &FinishCameraController::turnSpeed);
    schema.Field("verticalRotMin", &FinishCameraController::verticalRotMin);
    schema.Field("verticalRotMax", &FinishCameraController::verticalRotMax);
    schema.Field("detachOnFinish", &FinishCameraController::detachOnFinish);
    schema.Field("autoRotateLockDelay", &FinishCameraController::autoRotateLockDelay);
    schema.Field("autoRotateSpeed", &FinishCameraController::autoRotateSpeed);
}

void FinishCameraController::OnCreate() {
    originStartRotation = invisibleCameraOrigin->LocalRotation();
    gameController = FindComponent<InGameControllerBase>();
    // Only detaching needs the subscription, as OnUpdate reads the state itself.
    if (!gameController || !detachOnFinish) return;
    gameController->OnChangeInGameState.Subscribe(this, &FinishCameraController::OnChangeInGameState);
    // The state may already be Finished, in which case no later event would detach the rig.
    OnChangeInGameState(gameController->GameState());
}

void FinishCameraController::OnChangeInGameState(GameState state) {
    // Without a parent the rig no longer inherits its movement.
    if (state == GameState::Finished) Object().SetParent(nullptr);
}

void FinishCameraController::OnUpdate() {
    if (!gameController || gameController->GameState() != GameState::Finished) return;
    if (Input::IsPointerHeld()) {
        RotateByInput();
    } else if (Time::Now() > lockAutoRotateTime) {
        AutoRotate();
    }
}

void FinishCameraController::RotateByInput() {
    const Vec2 turn = Input::PointerAxes() * turnSpeed;
    Turn(turn.x);
    Vec3 angles = EulerAngles(invisibleCameraOrigin->LocalRotation());
    // DeltaAngle makes the angle signed before the clamp: 350 becomes -10, and a turn.y of 5 gives
    // -15. Clamped as 350, it would jump to verticalRotMax.
    angles.x = std::clamp(DeltaAngle(0, angles.x) - turn.y, verticalRotMin, verticalRotMax);
    invisibleCameraOrigin->SetLocalRotation(Euler(angles));

    // The next automatic return starts from rest, not with the speed left from the last one.
    smoothDampVelocity = 0;
    lockAutoRotateTime = Time::Now() + autoRotateLockDelay;
}

void FinishCameraController::AutoRotate() {
    // With the default values this is 0.05 * 3 = 0.15 degrees a call.
    Turn(autoRotateSpeed * turnSpeed);
    invisibleCameraOrigin->SetLocalRotation(QuaternionExtensions::SmoothDamp(
        invisibleCameraOrigin->LocalRotation(), originStartRotation, smoothDampVelocity, kPitchReturnTime));
}

void FinishCameraController::Turn(float degrees) {
    // Multiplying on the left turns about the world's up axis even if the rig is tilted.
    // Normalizing keeps rounding errors from building up.
    Object().SetRotation(glm::normalize(AngleAxis(degrees, kUp) * Object().Rotation()));
}

}  // namespace game

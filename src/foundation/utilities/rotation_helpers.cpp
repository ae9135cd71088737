/*
 * Turns rotations toward a target by angle, either one damped step per call or as a routine that
 * steps once a frame.
 */
#include "foundation/utilities/rotation_helpers.h"

namespace game {

Quat QuaternionExtensions::SmoothDamp(Quat current, Quat target, float& velocity, float smoothTime) {
    const float angle = Angle(current, target);
    // Without this, the division below would be by zero.
    if (angle == 0) return target;
    const float remaining =
        engine::SmoothDamp(angle, angle + DeltaAngle(angle, 0), velocity, smoothTime, Time::Delta());
    // With 40 degrees before the step and 30 after it, the fraction is 1 - 30 / 40 = 0.25.
    return Slerp(current, target, 1 - remaining / angle);
}

Routine TransformHelpers::RotateToDirection(Ref<SceneObject> object, Vec3 direction, float speed) {
    constexpr float kCloseEnoughDegrees = 1;
    const Quat target = LookRotation(direction);
    // The object is tested again after each wait, since it may be gone by then.
    while (object && Angle(object->Forward(), direction) > kCloseEnoughDegrees) {
        object->SetRotation(RotateTowards(object->Rotation(), target, speed * Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace game

#pragma once

#include "foundation/prelude.h"

namespace game {

namespace QuaternionExtensions {

/// Damps the angle between the rotations over this frame's game time. The caller keeps `velocity` between calls.
Quat SmoothDamp(Quat current, Quat target, float& velocity, float smoothTime);

}  // namespace QuaternionExtensions

namespace TransformHelpers {

/// Turns the object at `speed` degrees a second until it faces the direction to within a degree.
Routine RotateToDirection(Ref<SceneObject> object, Vec3 direction, float speed);

}  // namespace TransformHelpers
}  // namespace game

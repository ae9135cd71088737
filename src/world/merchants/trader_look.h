#pragma once

#include "foundation/prelude.h"

namespace game {

/// One frame of a trader's smooth turn to face a direction. A higher `damping` turns faster.
inline void TurnToFace(SceneObject& trader, Vec3 direction, float damping) {
    if (Normalized(direction) == kZero) return;
    trader.SetRotation(Slerp(trader.Rotation(), LookRotation(direction), Time::Delta() * damping));
}

}  // namespace game

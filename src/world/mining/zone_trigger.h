#pragma once

#include <span>

#include "foundation/prelude.h"

/// The volume through which miners meet a zone that spreads over many points.
namespace game::ZoneTrigger {

/// In the zone's space: the box around the zone's origin and the world points, with room to stand on every side.
Bounds Around(const SceneObject& zone, std::span<const Vec3> points);
/// Makes the zone's box collider, added when missing, a trigger of that shape.
void Fit(SceneObject& zone, const Bounds& bounds);

}  // namespace game::ZoneTrigger

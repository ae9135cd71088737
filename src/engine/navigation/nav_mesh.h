#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"

/// The ground that a walker can use. It is made from the scene's solid colliders of the default layer, less its
/// obstacles, and follows both as they come, move and go.
namespace engine::NavMesh {

/// The nearest point of the mesh, if one lies within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas = kAllAreas);

/// Has no corners when either end is more than two units from the mesh.
NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);

}  // namespace engine::NavMesh

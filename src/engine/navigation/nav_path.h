#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathStatus {
    Complete,
    Partial,  ///< Ends as near to the goal as one can get.
    Invalid,  ///< The start or the goal is nowhere near the mesh; no corners.
};

/// A way over the navigation mesh, from its first corner (the start) to its last.
struct NavPath {
    std::vector<Vec3> corners;
    PathStatus status = PathStatus::Invalid;
};

/// A set of area kinds, one bit each. All ground is of the kind `kWalkableArea`.
using AreaMask = int;
inline constexpr AreaMask kWalkableArea = 1;
inline constexpr AreaMask kAllAreas = -1;

}  // namespace engine

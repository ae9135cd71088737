#pragma once

#include "engine/navigation/nav_path.h"
#include "foundation/prelude.h"

namespace game {

/// A walker's path, and how far along it the walker has come.
class PathFollower {
public:
    /// An end that is off the navigation mesh is replaced by the nearest point on it.
    void Recalculate(Vec3 from, Vec3 to);
    bool HasPath() const { return !path.corners.empty(); }
    /// The flat unit vector to the next corner; none at the path's end, and without a path.
    std::optional<Vec3> Steer(Vec3 position);

private:
    NavPath path;
    size_t currentPointIndex = 0;
};

/// How far short of a point the path to it ends, squared; none without a path.
std::optional<float> SqrShortfall(Vec3 from, Vec3 point);

}  // namespace game

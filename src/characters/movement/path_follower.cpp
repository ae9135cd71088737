/*
 * Finds paths on the navigation mesh and steers along their corners. PathFollower keeps one path
 * and an index that only moves forward until the next Recalculate sets it back. SqrShortfall uses
 * no follower; it works out a path of its own to tell how near a point can be reached.
 */
#include "characters/movement/path_follower.h"

#include "engine/navigation/nav_mesh.h"

namespace game {
namespace {

constexpr float kMeshSearchDistance = 100;
constexpr float kNearbyGroundDistance = 10;
constexpr float kSqrCornerReach = 0.1f;

}  // namespace

void PathFollower::Recalculate(Vec3 from, Vec3 to) {
    currentPointIndex = 0;
    // The ends are tried as given, then with the start moved onto the mesh, then with both moved.
    // The searches run only after a failure.
    path = NavMesh::CalculatePath(from, to);
    if (HasPath()) return;
    const std::optional<Vec3> start = NavMesh::SamplePosition(from, kMeshSearchDistance);
    if (!start) return;
    path = NavMesh::CalculatePath(*start, to);
    if (HasPath()) return;
    if (const auto goal = NavMesh::SamplePosition(to, kMeshSearchDistance))
        path = NavMesh::CalculatePath(*start, *goal);
}

std::optional<Vec3> PathFollower::Steer(Vec3 position) {
    // Corner 0 is where the path starts, so the first target is corner 1. Adding 1 to the index,
    // rather than subtracting 1 from the size, keeps the test right for an empty path.
    for (; currentPointIndex + 1 < path.corners.size(); ++currentPointIndex) {
        const Vec3 offset = Flat(path.corners[currentPointIndex + 1] - position);
        // The limit is a squared distance, so a corner counts as reached within about 0.32 units,
        // whatever the difference in height.
        if (SqrLength(offset) >= kSqrCornerReach) return Normalized(offset);
    }
    return std::nullopt;
}

std::optional<float> SqrShortfall(Vec3 from, Vec3 point) {
    const std::optional<Vec3> ground = NavMesh::SamplePosition(point, kNearbyGroundDistance);
    const NavPath path = ground ? NavMesh::CalculatePath(from, *ground) : NavPath();
    // Measured to the point asked for, not to its sample on the mesh, so the gap between those two
    // counts as well.
    return path.corners.empty() ? std::nullopt : std::optional(SqrLength(path.corners.back() - point));
}

}  // namespace game

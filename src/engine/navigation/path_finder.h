/*
 * Snaps points to polygons of a mesh and joins two such spots into a path's corners. `Nearest` and
 * `Find` share one query and filter, and both set the filter's areas before they look anything up.
 */
#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/nav_path.h"

namespace engine {

/// Answers the questions that are put to a navigation mesh.
class PathFinder {
public:
    explicit PathFinder(const dtNavMesh& mesh);

    std::optional<Vec3> Nearest(const Vec3& point, float maxDistance, AreaMask areas);
    NavPath Find(const Vec3& from, const Vec3& to, AreaMask areas);

private:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    std::optional<Spot> Locate(const Vec3& point, float maxDistance) const;
    Spot ClosestSpot(dtPolyRef polygon, const Vec3& point) const;
    bool Search(const Spot& from, const Spot& to);
    Spot ClosestSearchedSpot(const Spot& start, const Vec3& goal) const;
    std::vector<Spot> Corners(const Spot& from, const Spot& to) const;
    bool InPlainSight(const Spot& from, const Spot& to) const;

    dtNavMeshQuery query;
    dtQueryFilter filter;
    // `Search` fills it and `Corners` reads it, so they must run in that order.
    std::vector<dtPolyRef> corridor;
};

}  // namespace engine

/*
 * Turns an authored area into world-space points, either from a rectangle or from a polygon. The
 * rectangle is walked cell by cell on every call. The polygon is sampled on a grid through the
 * object's position, each grid point is tested with `IsInside`, and the result is cached per
 * outline. Both polygon getters only prepare their outline in world (x, z) and leave the work to
 * `Sample`.
 */
#include "world/mining/spawn_zone.h"

namespace game {
namespace {

using ExtensionMethods::ToXZ;

/// By the even-odd rule.
bool IsInside(Vec2 point, const std::vector<Vec2>& polygon) {
    // Needs at least one vertex, which `Sample` checks before it calls this.
    bool inside = false;
    Vec2 previous = polygon.back();
    for (const Vec2& vertex : polygon) {
        // One comparison at each end counts a vertex shared by two edges once, and rules out
        // horizontal edges, whose height difference of 0 is the divisor below.
        const bool spansRow = (point.y < previous.y) != (point.y < vertex.y);
        if (spansRow && point.x - vertex.x < (point.y - vertex.y) * (previous.x - vertex.x) / (previous.y - vertex.y)) {
            inside = !inside;
        }
        previous = vertex;
    }
    return inside;
}

}  // namespace

REGISTER_TYPE(SpawnZoneBounds);
REGISTER_TYPE(SpawnZonePolygon);

void SpawnZoneBounds::Describe(Schema<SpawnZoneBounds>& schema) {
    schema.Field("cellSize", &SpawnZoneBounds::cellSize);
    schema.Field("spawnBounds", &SpawnZoneBounds::spawnBounds);
}

std::vector<Vec3> SpawnZoneBounds::GetSpawnPoints() {
    const Vec3 origin = Object().Position();
    const Vec3 low = origin + spawnBounds.min;
    const Vec3 high = origin + spawnBounds.max;
    // A step of 0 would never end the loops.
    const int step = std::max(cellSize, 1);

    std::vector<Vec3> points;
    for (int x = RoundToInt(low.x); x <= RoundToInt(high.x); x += step) {
        for (int z = RoundToInt(low.z); z < RoundToInt(high.z); z += step) {
            // The height is the object's own; the heights of the bounds play no part.
            points.push_back(Vec3(x, 0, z) + Vec3(0.5f, origin.y, 0.5f));
        }
    }
    return points;
}

void SpawnZonePolygon::Describe(Schema<SpawnZonePolygon>& schema) {
    schema.Field("points", &SpawnZonePolygon::points);
    schema.Field("newPoints", &SpawnZonePolygon::newPoints);
    schema.Field("offset", &SpawnZonePolygon::offset).Above(0);
}

std::vector<Vec3> SpawnZonePolygon::GetSpawnPoints() {
    // Computed on the first call and kept, so moving the object afterwards does not move the
    // points.
    if (!spawnPoints) {
        std::vector<Vec2> polygon = points;
        for (Vec2& vertex : polygon) vertex += ToXZ(Object().Position());
        spawnPoints = Sample(polygon);
    }
    return *spawnPoints;
}

std::vector<Vec3> SpawnZonePolygon::GetNewSpawnPoints() {
    if (!newSpawnPoints) {
        std::vector<Vec2> polygon;
        for (const Vec3& vertex : newPoints) polygon.push_back(ToXZ(vertex));
        newSpawnPoints = Sample(polygon);
    }
    return *newSpawnPoints;
}

std::vector<Vec3> SpawnZonePolygon::Sample(const std::vector<Vec2>& polygon) const {
    if (polygon.size() < 2) {
        Log::Error("You need to set polygon before get points from there {}", Object().Name());
        return {};
    }
    if (offset <= 0) {
        Log::Error("The grid step of the polygon of {} must be above 0", Object().Name());
        return {};
    }

    Rect box{polygon.front(), polygon.front()};
    for (const Vec2& vertex : polygon) box = {glm::min(box.min, vertex), glm::max(box.max, vertex)};
    const Vec3 origin = Object().Position();
    // Grid indexes count from the object and are rounded outwards to cover the box. With a step of
    // 2, the object at x = 1 and a box from 2 to 6, the columns run from 0 to 3, giving x = 1, 3,
    // 5 and 7; `IsInside` then drops 1 and 7.
    const Vec2 first = (box.min - ToXZ(origin)) / offset;
    const Vec2 last = (box.max - ToXZ(origin)) / offset;

    std::vector<Vec3> inside;
    for (int row = FloorToInt(first.y); row <= CeilToInt(last.y); ++row) {
        for (int column = FloorToInt(first.x); column <= CeilToInt(last.x); ++column) {
            const Vec3 point = origin + Vec3(column, 0, row) * offset;
            if (IsInside(ToXZ(point), polygon)) inside.push_back(point);
        }
    }
    return inside;
}

}  // namespace game

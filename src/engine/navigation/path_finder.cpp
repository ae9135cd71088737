#include "engine/navigation/path_finder.h"

#include <DetourNode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/nav_settings.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxCorridor = 512;
constexpr int kMaxCorners = 128;
/// How far from the mesh the ends of a path may lie.
constexpr float kEndReach = 2;

/// Visits the polygons of a box query.
template <class Visit>
class PolygonVisitor : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : visit(visit) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }

private:
    Visit visit;
};

}  // namespace

PathFinder::PathFinder(const dtNavMesh& mesh) {
    query.init(&mesh, kMaxSearchNodes);
}

std::optional<Vec3> PathFinder::Nearest(const Vec3& point, float maxDistance, AreaMask areas) {
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    const std::optional<Spot> spot = Locate(point, maxDistance);
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath PathFinder::Find(const Vec3& from, const Vec3& to, AreaMask areas) {
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    const std::optional<Spot> start = Locate(from, kEndReach);
    std::optional<Spot> goal = Locate(to, kEndReach);
    if (!start || !goal) return {};
    if (InPlainSight(*start, *goal)) return {{start->position, goal->position}, PathStatus::Complete};

    NavPath path{{start->position}, PathStatus::Complete};
    if (!Search(*start, *goal)) {
        path.status = PathStatus::Partial;
        goal = ClosestSearchedSpot(*start, to);
        Search(*start, *goal);
    }

    // The search steps from edge to edge, so on open ground it may bend at the corner of a tile for no reason.
    const std::vector<Spot> corners = Corners(*start, *goal);
    const Spot* last = &*start;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (i + 1 < corners.size() && InPlainSight(*last, corners[i + 1])) continue;
        last = &corners[i];
        path.corners.push_back(last->position);
    }
    return path;
}

std::optional<PathFinder::Spot> PathFinder::Locate(const Vec3& point, float maxDistance) const {
    if (!std::isfinite(point.x + point.y + point.z)) return std::nullopt;
    std::optional<Spot> best;
    float bestDistance = maxDistance;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        const Spot spot = ClosestSpot(polygon, point);
        const float distance = glm::distance(spot.position, point);
        if (best ? distance >= bestDistance : distance > bestDistance) return;
        best = spot;
        bestDistance = distance;
    });
    // The answer is nearly always close by: look farther only while a better one could lie there.
    for (float reach = nav::kRadius;; reach = best ? bestDistance : std::min(reach * 4, maxDistance)) {
        query.queryPolygons(glm::value_ptr(point), glm::value_ptr(Vec3(reach)), &filter, &visitor);
        if (bestDistance <= reach) return best;
    }
}

PathFinder::Spot PathFinder::ClosestSpot(dtPolyRef polygon, const Vec3& point) const {
    Spot spot{polygon, point};
    query.closestPointOnPoly(polygon, glm::value_ptr(point), glm::value_ptr(spot.position), nullptr);
    return spot;
}

bool PathFinder::Search(const Spot& from, const Spot& to) {
    int length = 0;
    corridor.resize(kMaxCorridor);
    query.findPath(from.polygon, to.polygon, glm::value_ptr(from.position), glm::value_ptr(to.position), &filter,
                   corridor.data(), &length, kMaxCorridor);
    corridor.resize(length);
    return length > 0 && corridor.back() == to.polygon;
}

PathFinder::Spot PathFinder::ClosestSearchedSpot(const Spot& start, const Vec3& goal) const {
    // No polygon is wider than a tile, so most can be ruled out by the point at which the search entered them.
    constexpr float kWidestPolygon = nav::kTileSize * 1.5f;
    const dtNodePool& nodes = *query.getNodePool();
    Spot best = start;
    for (int index = nodes.getNodeCount(); index > 0; --index) {
        const dtNode& node = *nodes.getNodeAtIdx(index);
        const float bestDistance = glm::distance(best.position, goal);
        if (glm::distance(glm::make_vec3(node.pos), goal) > bestDistance + kWidestPolygon) continue;
        const Spot spot = ClosestSpot(node.id, goal);
        if (glm::distance(spot.position, goal) < bestDistance) best = spot;
    }
    return best;
}

std::vector<PathFinder::Spot> PathFinder::Corners(const Spot& from, const Spot& to) const {
    std::array<float, kMaxCorners * 3> positions;
    std::array<dtPolyRef, kMaxCorners> polygons;
    int count = 0;
    query.findStraightPath(glm::value_ptr(from.position), glm::value_ptr(to.position), corridor.data(),
                           static_cast<int>(corridor.size()), positions.data(), nullptr, polygons.data(), &count,
                           kMaxCorners);
    std::vector<Spot> corners;
    for (int i = 0; i < count; ++i) corners.push_back({polygons[i], glm::make_vec3(&positions[i * 3])});
    return corners;
}

bool PathFinder::InPlainSight(const Spot& from, const Spot& to) const {
    // Stops a hair short, for a corner lies exactly on the mesh's edge.
    constexpr float kAlmostThere = 0.999f;
    const Vec3 end = glm::mix(from.position, to.position, kAlmostThere);
    std::array<dtPolyRef, kMaxCorridor> crossed;
    int count = 0;
    float reached = 0;
    query.raycast(from.polygon, glm::value_ptr(from.position), glm::value_ptr(end), &filter, &reached, nullptr,
                  crossed.data(), &count, kMaxCorridor);
    if (reached < 1 || count == 0) return false;
    // The ray is flat: it may have ended on a floor above or below.
    return std::abs(ClosestSpot(crossed[count - 1], end).position.y - end.y) < nav::kHeight / 2;
}

}  // namespace engine

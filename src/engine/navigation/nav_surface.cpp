/*
 * Keeps a navigation mesh in step with solids and obstacles, tile by tile. Each change finds the
 * squares that the shape touches, edits their id sets and marks them stale; Mesh then rebuilds the
 * stale ones. The work has two stages: a survey of the solids, kept until a solid changes, and a
 * publishing step that cuts the obstacles out of it.
 */
#include "engine/navigation/nav_surface.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_settings.h"

namespace engine {
namespace {

// A polygon reference has 22 bits to share between the two.
constexpr int kMaxTiles = 1 << 13;
constexpr int kMaxPolygonsPerTile = 1 << 9;
/// The mesh ends this many tiles from the origin, however far a floor reaches.
constexpr float kFarthestTile = 40;

int TileIndex(float position) {
    // Tiles are 8 units wide, so -0.5 falls in tile -1. The clamp leaves 81 * 81 = 6561 places,
    // within the 8192 tiles of the mesh, and the rest serve places with several floors.
    return static_cast<int>(std::clamp(std::floor(position / nav::kTileSize), -kFarthestTile, kFarthestTile));
}

}  // namespace

NavSurface::NavSurface() : mesh(std::make_unique<dtNavMesh>()) {
    const dtNavMeshParams params{{0, 0, 0}, nav::kTileSize, nav::kTileSize, kMaxTiles, kMaxPolygonsPerTile};
    mesh->init(&params);
}

NavSurface::~NavSurface() = default;

void NavSurface::ChangeSquares(const Shape& shape, auto change) {
    // One unit, as wide as the border that a tile reads beyond its edge. A shape that ends at x =
    // 7.5 therefore also changes tile 1, which begins at 8.
    constexpr float kReach = nav::kBorderCells * nav::kCellSize;
    const Bounds bounds = shape.WorldBounds();
    const Vec3 min = bounds.min - kReach, max = bounds.max + kReach;
    for (int x = TileIndex(min.x); x <= TileIndex(max.x); ++x) {
        for (int z = TileIndex(min.z); z <= TileIndex(max.z); ++z) {
            const TileCoord coord{x, z};
            // Squares stay once made, even when empty, so that a rebuild can take their old
            // polygons out of the mesh.
            change(squares.try_emplace(coord, coord).first->second);
            stale.insert(coord);
        }
    }
}

void NavSurface::SetSolid(Id id, const NavSolid& solid) {
    if (const auto known = solids.find(id); known != solids.end() && known->second == solid) return;
    // Removal marks the squares at the old place, which the new shape may not touch.
    RemoveSolid(id);
    solids.emplace(id, solid);
    ChangeSquares(solid.shape, [id](Square& square) {
        square.solids.insert(id);
        square.surveyed = false;
    });
}

void NavSurface::RemoveSolid(Id id) {
    const auto removed = solids.extract(id);
    if (!removed) return;
    // The stored shape leads to the same squares as when it was added, so no square keeps an id
    // that Rebuild could not look up.
    ChangeSquares(removed.mapped().shape, [id](Square& square) {
        square.solids.erase(id);
        square.surveyed = false;
    });
}

void NavSurface::SetObstacle(Id id, const Shape& box) {
    if (const auto known = obstacles.find(id); known != obstacles.end() && known->second == box) return;
    RemoveObstacle(id);
    obstacles.emplace(id, box);
    // Leaves `surveyed` alone: an obstacle costs only the second stage.
    ChangeSquares(box, [id](Square& square) { square.obstacles.insert(id); });
}

void NavSurface::RemoveObstacle(Id id) {
    const auto removed = obstacles.extract(id);
    if (removed) ChangeSquares(removed.mapped(), [id](Square& square) { square.obstacles.erase(id); });
}

const dtNavMesh& NavSurface::Mesh() {
    for (TileCoord coord : stale) Rebuild(squares.at(coord));
    stale.clear();
    return *mesh;
}

void NavSurface::Rebuild(Square& square) {
    if (!square.surveyed) {
        std::vector<NavSolid> within;
        for (Id id : square.solids) within.push_back(solids.at(id));
        square.tile.Survey(within);
        square.surveyed = true;
    }
    std::vector<Shape> boxes;
    for (Id id : square.obstacles) boxes.push_back(obstacles.at(id));
    square.tile.Publish(*mesh, boxes);
}

}  // namespace engine

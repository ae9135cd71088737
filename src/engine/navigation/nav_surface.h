#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "engine/navigation/nav_tile.h"

namespace engine {

/// The walkable surface of a changing set of solids and obstacles. A change only marks tiles; they are rebuilt when
/// the mesh is next asked for.
class NavSurface {
public:
    using Id = std::uint64_t;

    NavSurface();
    ~NavSurface();

    /// Adds the solid, or replaces the one with that id.
    void SetSolid(Id id, const NavSolid& solid);
    void RemoveSolid(Id id);

    /// Adds the obstacle, or replaces the one with that id.
    void SetObstacle(Id id, const Shape& box);
    void RemoveObstacle(Id id);

    /// The mesh, up to date. Its address never changes.
    const dtNavMesh& Mesh();

private:
    struct Square {
        explicit Square(TileCoord coord) : tile(coord) {}

        NavTile tile;
        std::set<Id> solids, obstacles;
        bool surveyed = false;
    };

    /// Calls `change` for each square that the shape bears on, and marks it.
    void ChangeSquares(const Shape& shape, auto change);
    void Rebuild(Square& square);

    std::unique_ptr<dtNavMesh> mesh;
    std::map<Id, NavSolid> solids;
    std::map<Id, Shape> obstacles;
    std::map<TileCoord, Square> squares;
    std::set<TileCoord> stale;
};

}  // namespace engine

#pragma once

#include <DetourTileCacheBuilder.h>

#include <compare>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

class dtNavMesh;

namespace engine {

/// A solid as the navigation mesh sees it.
struct NavSolid {
    bool operator==(const NavSolid&) const = default;

    Shape shape;
    bool walkable = true;  ///< Whether one may stand on top of it.
};

struct TileCoord {
    auto operator<=>(const TileCoord&) const = default;

    int x = 0;
    int z = 0;
};

/// One square of the navigation mesh. It keeps its floors as grids, so that carving them anew is cheap.
class NavTile {
public:
    explicit NavTile(TileCoord coord) : coord(coord) {}

    /// Finds the floors among the solids that reach into the tile or its border.
    void Survey(std::span<const NavSolid> solids);

    /// Replaces the tile's polygons in `mesh` with its floors less the obstacles.
    void Publish(dtNavMesh& mesh, std::span<const Shape> obstacles) const;

private:
    struct Floor {
        dtTileCacheLayerHeader header;
        std::vector<unsigned char> heights, areas, connections;
    };

    static void PublishFloor(dtNavMesh& mesh, Floor floor, std::span<const Shape> obstacles);

    TileCoord coord;
    std::vector<Floor> floors;
};

}  // namespace engine

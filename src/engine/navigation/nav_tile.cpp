/*
 * Builds the navigation polygons of one tile in two stages. Survey fills a grid of columns with
 * the solids, removes what a walker cannot stand on and keeps the rest as floors, each a flat grid
 * of heights. Publish replaces the tile's part of the mesh: it copies each floor, carves the
 * obstacles out of the copy and turns what is left into polygons. BoxProbe serves both stages, so
 * solids and obstacles are measured in the same way. Survey must come first, since Publish knows
 * only the stored floors.
 */
#include "engine/navigation/nav_tile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <memory>
#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/navigation/nav_settings.h"

namespace engine {
namespace {

using namespace nav;

// 32 + 2 * 4 = 40 cells, or 10 units, a side.
constexpr int kFieldCells = kTileCells + 2 * kBorderCells;
/// In cells. From 1 up a strip one cell wide may collapse, and its whole region then fails to become polygons.
constexpr float kMaxContourError = 0.95f;
/// Slopes are an area of their own, so that no polygon bends from the flat up a ramp.
constexpr unsigned char kSlopeArea = RC_WALKABLE_AREA - 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The cells of a square grid that lie under some bounds.
struct CellRange {
    CellRange(const Bounds& bounds, const float* origin, int cells) {
        const auto cell = [&](float position, int axis) {
            return static_cast<int>(std::floor((position - origin[axis]) / kCellSize));
        };
        // Clamped to the grid. Bounds wholly outside it give a first cell beyond the last, so
        // loops over the range do nothing.
        firstX = std::max(cell(bounds.min.x, 0), 0);
        firstZ = std::max(cell(bounds.min.z, 2), 0);
        lastX = std::min(cell(bounds.max.x, 0), cells - 1);
        lastZ = std::min(cell(bounds.max.z, 2), cells - 1);
    }

    int firstX, firstZ, lastX, lastZ;
};

/// A shape's box, widened sideways and asked what part of a vertical line lies in it.
class BoxProbe {
public:
    // Starts as the whole vertical line; each pair of faces then cuts it shorter.
    struct Column {
        float bottom = std::numeric_limits<float>::lowest();
        float top = std::numeric_limits<float>::max();
        float topNormalY = 1;
    };

    BoxProbe(const Shape& shape, float widening) : box(shape), axes(glm::mat3_cast(shape.rotation)) {
        // Never so thin that it slips between two cells.
        constexpr float kMinHalfWidth = kCellSize * 0.71f;
        for (int axis = 0; axis < 3; ++axis) {
            float& half = box.halfExtents[axis];
            // A rounded shape is treated as the box around it.
            half += shape.radius;
            // Only axes that lie more sideways than upright are widened, so the top stays at its
            // height. The minimum, 0.1775, is just over half a cell's diagonal, 0.1768, so a thin
            // wall at any angle still covers cell centres.
            if (std::abs(axes[axis].y) < 0.5f) half = std::max(half + widening, kMinHalfWidth);
        }
        box.radius = 0;
    }

    /// Calls `visit(x, z, column)` for each cell of the grid whose centre the box covers.
    void ForEachColumn(const float* origin, int cells, auto visit) const {
        const CellRange range(box.WorldBounds(), origin, cells);
        for (int z = range.firstZ; z <= range.lastZ; ++z) {
            for (int x = range.firstX; x <= range.lastX; ++x) {
                const auto column = At(origin[0] + (x + 0.5f) * kCellSize, origin[2] + (z + 0.5f) * kCellSize);
                if (column) visit(x, z, *column);
            }
        }
    }

private:
    // Clips the vertical line at (x, z) against the box's three pairs of parallel faces. What
    // remains inside all three is the column.
    std::optional<Column> At(float x, float z) const {
        Column column;
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3& normal = axes[axis];
            const float offset = normal.x * (x - box.center.x) + normal.z * (z - box.center.z);
            const float tilt = std::abs(normal.y);
            // These faces are upright: the line runs wholly between them or wholly outside, and
            // dividing by the tilt would blow up.
            if (tilt < 1e-4f) {
                if (std::abs(offset) > box.halfExtents[axis]) return std::nullopt;
                continue;
            }
            // The height at which the line crosses the plane midway between the two faces. For an
            // upright axis, a centre at 2 and a half extent of 0.5, the column is 1.5 to 2.5.
            const float middle = box.center.y - offset / normal.y;
            const float reach = box.halfExtents[axis] / tilt;
            column.bottom = std::max(column.bottom, middle - reach);
            // The lowest upper crossing is where the line leaves the box, so that face's slope is
            // the one walked on.
            if (middle + reach < column.top) column = {column.bottom, middle + reach, tilt};
        }
        // A bottom above the top means that the line passes by the box.
        return column.bottom <= column.top ? std::optional(column) : std::nullopt;
    }

    Shape box;
    glm::mat3 axes;
};

void Rasterize(rcContext& context, rcHeightfield& field, const NavSolid& solid) {
    const float minNormalY = std::cos(glm::radians(kMaxSlopeDegrees));
    // Heights become whole cells above the field's floor, limited to what a span can store.
    const auto level = [&](float height) {
        const float cells = std::round((height - field.bmin[1]) / kCellHeight);
        return static_cast<unsigned short>(std::clamp(cells, 0.0f, static_cast<float>(RC_SPAN_MAX_HEIGHT)));
    };
    BoxProbe(solid.shape, 0).ForEachColumn(field.bmin, kFieldCells, [&](int x, int z, const BoxProbe::Column& column) {
        // A top within about 8 degrees of level counts as flat.
        unsigned char area = column.topNormalY > 0.99f ? RC_WALKABLE_AREA : kSlopeArea;
        // Solids that cannot be walked on, or are too steep, are still added, because they block
        // the way and the headroom below them.
        if (!solid.walkable || column.topNormalY < minNormalY) area = RC_NULL_AREA;
        // The last argument lets spans whose tops differ by at most one cell keep the higher area
        // when they merge: flat wins over slope, and slope over unwalkable.
        rcAddSpan(&context, field, x, z, level(column.bottom), level(column.top), area, 1);
    });
}

// Needs at least one solid, or the height limits would stay at their extreme starting values.
// Survey sees to that.
Owned<rcHeightfield> MakeField(rcContext& context, TileCoord coord, std::span<const NavSolid> solids) {
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    for (const NavSolid& solid : solids) {
        lowest = std::min(lowest, solid.shape.WorldBounds().min.y);
        highest = std::max(highest, solid.shape.WorldBounds().max.y);
    }
    constexpr float kBorder = kBorderCells * kCellSize;
    // The field of tile 0 runs from -1 to 9. Its base is a whole number, and a unit is ten height
    // cells, so neighbouring tiles share the same height levels even if their lowest solids
    // differ.
    const Vec3 min(coord.x * kTileSize - kBorder, std::floor(lowest) - 1, coord.z * kTileSize - kBorder);
    const Vec3 max(min.x + kFieldCells * kCellSize, highest + 1, min.z + kFieldCells * kCellSize);

    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, kFieldCells, kFieldCells, glm::value_ptr(min), glm::value_ptr(max), kCellSize,
                        kCellHeight);
    for (const NavSolid& solid : solids) Rasterize(context, *field, solid);
    // Makes low steps walkable without regard to headroom, so the headroom filter must come after
    // it.
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, *field);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *field);
    return field;
}

// Marks the cells under an obstacle as unwalkable. The box is widened by the walker's radius here
// because the survey's erosion has kept clear of solids only.
void Carve(dtTileCacheLayer& layer, const Shape& obstacle) {
    const float* origin = layer.header->bmin;
    BoxProbe(obstacle, kRadius).ForEachColumn(origin, kTileCells, [&](int x, int z, const BoxProbe::Column& column) {
        const int cell = x + z * kTileCells;
        const float floor = origin[1] + layer.heights[cell] * kCellHeight;
        // Only a box that meets the walker's space counts. Over a floor at 0 that space runs from
        // -0.4 to 1.6, so a box from 2 to 3 leaves the floor open, and one from 0 to 1 closes it.
        if (column.top > floor - kClimb && column.bottom < floor + kHeight) layer.areas[cell] = DT_TILECACHE_NULL_AREA;
    });
}

void AddPolygons(dtNavMesh& mesh, const dtTileCacheLayerHeader& header, dtTileCachePolyMesh& polygons) {
    // Slopes get the same flag as flat ground; their separate area shapes the polygons but is no
    // kind of its own to an AreaMask.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableArea);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = kHeight;
    params.walkableRadius = kRadius;
    params.walkableClimb = kClimb;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    std::copy_n(header.bmin, 3, params.bmin);
    std::copy_n(header.bmax, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Fails for a floor with no polygons left, which then adds nothing to the mesh.
    if (!dtCreateNavMeshData(&params, &data, &size)) return;
    // On success the mesh owns the data and frees it with the tile; on failure it is still ours.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

}  // namespace

void NavTile::Survey(std::span<const NavSolid> solids) {
    // Cleared first, so that a tile without walkable solids, or a step that fails, leaves no
    // floors, and Publish then just empties the tile.
    floors.clear();
    if (std::ranges::none_of(solids, &NavSolid::walkable)) return;

    rcContext context(false);
    const Owned<rcHeightfield> field = MakeField(context, coord, solids);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    // Each step works on the result of the one before. Erosion takes two cells, 0.5 units, off
    // every edge, so a path may treat the walker as a point.
    if (!rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, *open) ||
        !rcErodeWalkableArea(&context, kRadiusCells, *open) ||
        !rcBuildHeightfieldLayers(&context, *open, kBorderCells, kHeightCells, *layers)) {
        return;
    }

    constexpr int kCells = kTileCells * kTileCells;
    // A layer holds one height per cell, so a bridge and the ground below it end up in different
    // layers.
    for (const rcHeightfieldLayer& layer : std::span(layers->layers, layers->nlayers)) {
        dtTileCacheLayerHeader header{};
        header.tx = coord.x;
        header.ty = coord.z;
        // Tells apart the tiles that share one place in the mesh.
        header.tlayer = static_cast<int>(floors.size());
        header.width = header.height = kTileCells;
        std::copy_n(layer.bmin, 3, header.bmin);
        std::copy_n(layer.bmax, 3, header.bmax);
        // Copies the grids, because the layer set is freed on return.
        floors.push_back({header,
                          {layer.heights, layer.heights + kCells},
                          {layer.areas, layer.areas + kCells},
                          {layer.cons, layer.cons + kCells}});
    }
}

void NavTile::Publish(dtNavMesh& mesh, std::span<const Shape> obstacles) const {
    // Asks for one tile at a time until none is left, so the number of old floors need not be
    // known.
    const dtMeshTile* old = nullptr;
    while (mesh.getTilesAt(coord.x, coord.z, &old, 1) > 0) mesh.removeTile(mesh.getTileRef(old), nullptr, nullptr);
    for (const Floor& floor : floors) PublishFloor(mesh, floor, obstacles);
}

// Takes the floor by value: carving writes into its areas, and the surveyed ones must stay whole
// for the next set of obstacles.
void NavTile::PublishFloor(dtNavMesh& mesh, Floor floor, std::span<const Shape> obstacles) {
    std::vector<unsigned char> regions(floor.areas.size());
    dtTileCacheLayer layer{&floor.header, 0, floor.heights.data(), floor.areas.data(), floor.connections.data(),
                           regions.data()};
    // Must precede the regions, which are grown from the cells still walkable.
    for (const Shape& obstacle : obstacles) Carve(layer, obstacle);

    dtTileCacheAlloc memory;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&memory);
    dtTileCachePolyMesh* polygons = dtAllocTileCachePolyMesh(&memory);
    // The first failure skips the rest, and this floor is then left out of the mesh.
    if (dtStatusSucceed(dtBuildTileCacheRegions(&memory, layer, kClimbCells)) &&
        dtStatusSucceed(dtBuildTileCacheContours(&memory, layer, kClimbCells, kMaxContourError, *contours)) &&
        dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *contours, *polygons))) {
        AddPolygons(mesh, floor.header, *polygons);
    }
    // Runs after success and failure alike; the tile data made by AddPolygons is a copy of its
    // own.
    dtFreeTileCachePolyMesh(&memory, polygons);
    dtFreeTileCacheContourSet(&memory, contours);
}

}  // namespace engine

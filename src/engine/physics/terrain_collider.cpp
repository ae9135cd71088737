/*
 * Turns a terrain into box colliders when the component is created: one set for the solid ground
 * and, if `shore` is set, one for the walls around it. ShoreWalls marks the empty cells beside
 * land, drops those where another terrain has land, and merges the rest into boxes. Nothing here
 * rebuilds the walls, so a terrain added later does not open them.
 */
#include "engine/physics/terrain_collider.h"

#include "engine/physics/collider.h"
#include "engine/render/modelling/merge_cells.h"
#include "engine/render/terrain.h"
#include "engine/scene/lookup.h"

namespace engine {
namespace {

/// How far the walls rise above the highest ground.
constexpr float kWallHeadroom = 6;

bool IsLand(const TerrainGrid& grid, int x, int z) {
    const TerrainKind* kind = grid.KindAt(x, z);
    return kind && kind->solid;
}

bool BordersLand(const TerrainGrid& grid, int x, int z) {
    // Diagonal neighbours count too, so the ring of walls has no gap at a corner.
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (IsLand(grid, x + dx, z + dz)) return true;
        }
    }
    return false;
}

bool HasLandAt(const Terrain& terrain, Vec3 point) {
    const Vec3 cell = terrain.Object().InverseTransformPoint(point) / terrain.Grid().cell;
    // Whole numbers are the centres of cells, so 2.4 rounds to cell 2. Height is ignored: land far
    // above or below the point still counts.
    return IsLand(terrain.Grid(), RoundToInt(cell.x), RoundToInt(cell.z));
}

}  // namespace

REGISTER_TYPE(TerrainCollider);

void TerrainCollider::Describe(Schema<TerrainCollider>& schema) {
    schema.Field("shore", &TerrainCollider::shore);
}

void TerrainCollider::Validate() const {
    if (!GetComponent<Terrain>()) throw std::invalid_argument("a TerrainCollider needs a Terrain beside it");
}

void TerrainCollider::OnCreate() {
    AddBoxes("Ground", Layer::Default, GetComponent<Terrain>()->SolidBoxes());
    if (shore) AddBoxes("Shore", Layer::Shore, ShoreWalls());
}

std::vector<Bounds> TerrainCollider::ShoreWalls() const {
    const TerrainGrid& grid = GetComponent<Terrain>()->Grid();
    const std::vector<Ref<TerrainCollider>> terrains = FindComponents<TerrainCollider>();
    const auto isSea = [&](int x, int z) {
        const Vec3 point = Object().TransformPoint(Vec3(x, 0, z) * grid.cell);
        return std::ranges::none_of(terrains, [&](const Ref<TerrainCollider>& each) {
            return HasLandAt(*each->GetComponent<Terrain>(), point);
        });
    };

    // The grid with one more cell all round.
    std::vector<int> cells;
    for (int z = -1; z <= grid.Depth(); ++z) {
        // The dearest test comes last, as it asks every terrain found.
        for (int x = -1; x <= grid.Width(); ++x)
            cells.push_back(!IsLand(grid, x, z) && BordersLand(grid, x, z) && isSea(x, z));
    }

    float top = grid.base;
    // All walls share one top: if the tallest kind in the legend is 3 high, they end at 9, even if
    // no cell uses that kind.
    for (const auto& [character, kind] : grid.legend) top = std::max(top, kind.height + kWallHeadroom);
    std::vector<Bounds> walls;
    for (const CellRun& run : MergeCells(std::move(cells), grid.Width() + 2)) {
        // Column 0 of the marked cells is cell -1 of the grid, the extra one before the first.
        const int x = run.x - 1, z = run.y - 1;
        walls.push_back({grid.Corner(x, grid.base, z), grid.Corner(x + run.width, top, z + run.height)});
    }
    return walls;
}

void TerrainCollider::AddBoxes(std::string name, Layer layer, const std::vector<Bounds>& boxes) {
    SceneObject& holder = SceneObject::Create(std::move(name), Object());
    for (const Bounds& bounds : boxes) {
        auto& box = holder.AddComponent<BoxCollider>();
        box.SetLayer(layer);
        box.SetCenter(bounds.Center());
        box.SetSize(bounds.Size());
    }
}

}  // namespace engine

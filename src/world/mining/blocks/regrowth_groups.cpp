#include "world/mining/blocks/regrowth_groups.h"

#include "engine/core/geometry.h"

namespace game {
namespace {

using namespace engine;
using Groups = std::vector<std::vector<int>>;

/// Keeps the outermost points off the cells' outer edges.
constexpr Vec3 kMargin{0.01f};
/// A group holds at least this share of the points that a full cell would.
constexpr float kSmallestShare = 0.4f;

/// Column by column, empty cells included.
Groups SplitIntoCells(std::span<const Vec3> points, float cellSize) {
    Bounds field{points.front(), points.front()};
    for (const Vec3& point : points) field.Include(point);
    field = {field.min - kMargin, field.max + kMargin};

    const Vec3 size = field.Size();
    const int columns = cellSize > 0 ? std::max(FloorToInt(size.x / cellSize), 1) : 1;
    const int rows = cellSize > 0 ? std::max(FloorToInt(size.z / cellSize), 1) : 1;
    Groups cells(static_cast<size_t>(columns) * rows);
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec3 cell = (points[i] - field.min) / size * Vec3(columns, 1, rows);
        cells[std::min(FloorToInt(cell.x), columns - 1) * rows + std::min(FloorToInt(cell.z), rows - 1)].push_back(i);
    }
    return cells;
}

}  // namespace

Groups SplitIntoRegrowthGroups(std::span<const Vec3> points, float groupSize) {
    if (points.empty()) return Groups(1);
    Groups cells = SplitIntoCells(points, groupSize);
    const int fewest = CeilToInt(kSmallestShare * groupSize * groupSize);

    Groups groups;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i + 1 < cells.size() && std::ssize(cells[i]) < fewest) {
            cells[i + 1].insert(cells[i + 1].end(), cells[i].begin(), cells[i].end());
        } else {
            groups.push_back(std::move(cells[i]));
        }
    }
    return groups;
}

}  // namespace game

/*
 * Builds a mesh from layers of characters, leaving out the faces between two filled cells. The
 * constructor measures the grid, then Build cuts it into slabs along each axis and has AddSlice
 * collect the faces that look to either side. MergeCells joins faces of the same symbol into
 * rectangles, and the legend gives each rectangle its colour. The mesher is used up by Build,
 * which moves the mesh out.
 */
#include "engine/render/modelling/voxel_grid.h"

#include <fmt/format.h>

#include "engine/render/modelling/merge_cells.h"

namespace engine {
namespace {

using Cell = glm::ivec3;

class VoxelMesher {
public:
    explicit VoxelMesher(const VoxelGrid& grid) : grid(grid) {
        for (const auto& layer : grid.layers) {
            rowCount = std::max(rowCount, static_cast<int>(layer.size()));
            for (const std::string& row : layer) extent.x = std::max(extent.x, static_cast<int>(row.size()));
        }
        // Two layers of three rows of four characters measure (4, 2, 3) lying flat and (4, 3, 2)
        // upright.
        extent[grid.upright ? 1 : 2] = rowCount;
        extent[grid.upright ? 2 : 1] = static_cast<int>(grid.layers.size());
    }

    MeshData Build() && {
        for (int axis = 0; axis < 3; ++axis) {
            for (int depth = 0; depth < extent[axis]; ++depth) {
                for (const int side : {-1, 1}) AddSlice(axis, depth, side);
            }
        }
        return std::move(mesh);
    }

private:
    /// The character at the cell; 0 where it is empty.
    char SymbolAt(Cell cell) const {
        if (glm::clamp(cell, Cell(0), extent - 1) != cell) return 0;
        const auto& layer = grid.layers[grid.upright ? cell.z : cell.y];
        // The first row has the greatest y or z. Counting from rowCount lines up the first rows of
        // the layers, so a shorter layer is empty at the low end.
        const int row = rowCount - 1 - (grid.upright ? cell.y : cell.z);
        if (row >= std::ssize(layer) || cell.x >= std::ssize(layer[row])) return 0;
        const char symbol = layer[row][cell.x];
        return symbol == ' ' || symbol == '.' ? '\0' : symbol;
    }

    /// The faces of one slab of cells that look along `axis`, to one side.
    void AddSlice(int axis, int depth, int side) {
        const auto cellAt = [axis](int along, int u, int v) {
            Cell cell;
            cell[axis] = along;
            cell[(axis + 1) % 3] = u;
            cell[(axis + 2) % 3] = v;
            return cell;
        };
        const int width = extent[(axis + 1) % 3];
        std::vector<int> faces;
        for (int v = 0; v < extent[(axis + 2) % 3]; ++v) {
            for (int u = 0; u < width; ++u) {
                // A face exists where the next cell is empty, which includes cells outside the
                // grid. Its value is the symbol, so different symbols stay apart even if their
                // colours are equal.
                faces.push_back(SymbolAt(cellAt(depth + side, u, v)) ? 0 : SymbolAt(cellAt(depth, u, v)));
            }
        }

        const Vec3 origin = grid.at - Flat(Vec3(extent)) * (grid.size * 0.5f);
        for (const CellRun& run : MergeCells(std::move(faces), width)) {
            const Color32 color = ColorOf(static_cast<char>(run.value));
            const auto corner = [&](int u, int v) {
                // Cell n lies between planes n and n + 1: at depth 2 the faces towards +1 lie on
                // plane 3, those towards -1 on plane 2.
                const Vec3 position = cellAt(depth + (side > 0), run.x + u * run.width, run.y + v * run.height);
                return MeshVertex{
                    .position = origin + position * grid.size, .normal = cellAt(side, 0, 0), .color = color};
            };
            mesh.AddPolygon(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }

    Color32 ColorOf(char symbol) const {
        const Color* color = grid.legend.Find(std::string(1, symbol));
        if (!color) throw std::runtime_error(fmt::format("the voxel '{}' is not in the legend", symbol));
        return Color32::From(*color);
    }

    const VoxelGrid& grid;
    Cell extent{0};
    int rowCount = 0;
    MeshData mesh;
};

}  // namespace

void VoxelGrid::Describe(Schema<VoxelGrid>& schema) {
    schema.Field("size", &VoxelGrid::size);
    schema.Field("at", &VoxelGrid::at);
    schema.Field("upright", &VoxelGrid::upright);
    schema.Field("legend", &VoxelGrid::legend).Required();
    schema.Field("layers", &VoxelGrid::layers).Required();
}

MeshData VoxelGrid::Build() const {
    return VoxelMesher(*this).Build();
}

}  // namespace engine

#pragma once

#include "engine/content/schema.h"
#include "engine/render/mesh.h"

namespace engine {

/// What one character of a terrain stands for. docs/drawing.md explains the fields.
struct TerrainKind {
    static void Describe(Schema<TerrainKind>& schema);

    float height = 0;
    std::optional<float> bottom;
    Color top;
    std::optional<Color> side;
    const Texture* topTexture = nullptr;
    const Texture* sideTexture = nullptr;
    float lip = 0;
    float checker = 0;
    float noise = 0;
    bool solid = true;
    bool dry = false;
};

/// Columns of ground on a square grid. Cell (0, 0) is centred on the origin, and is the first of the last row.
struct TerrainGrid {
    static void Describe(Schema<TerrainGrid>& schema);

    int Width() const;
    int Depth() const { return static_cast<int>(rows.size()); }
    /// Null for a gap and outside the grid. Throws for a character that the legend lacks.
    const TerrainKind* KindAt(int x, int z) const;
    float BottomOf(const TerrainKind& kind) const { return kind.bottom.value_or(std::min(base, kind.height - cell)); }
    /// The grid point at the corner of the cell that has the least x and z.
    Vec3 Corner(int x, float y, int z) const { return {(float(x) - 0.5f) * cell, y, (float(z) - 0.5f) * cell}; }

    /// Few boxes that together fill the cells whose kind is `wanted`.
    std::vector<Bounds> Boxes(bool (*wanted)(const TerrainKind&)) const;
    /// The faces that can be seen of a square of cells.
    MeshData BuildChunk(int firstX, int firstZ, int size) const;

    float cell = 1;
    float base = -3;
    OrderedMap<std::string, TerrainKind> legend;
    std::vector<std::string> rows;
};

}  // namespace engine

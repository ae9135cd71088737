#pragma once

#include "engine/content/schema.h"
#include "engine/render/mesh.h"

namespace engine {

/// Small cubes, authored as layers of rows of characters. docs/drawing.md explains the fields.
struct VoxelGrid {
    static void Describe(Schema<VoxelGrid>& schema);

    /// Only the faces that can be seen, merged. Throws for a character that the legend lacks.
    MeshData Build() const;

    float size = 0.1f;
    Vec3 at;
    bool upright = false;
    OrderedMap<std::string, Color> legend;
    std::vector<std::vector<std::string>> layers;
};

}  // namespace engine

#pragma once

#include "engine/render/model.h"
#include "engine/render/modelling/terrain_grid.h"
#include "engine/render/renderer.h"

namespace engine {

/// Ground, authored as rows of characters (see docs/drawing.md).
class Terrain : public Renderer, private TerrainGrid {
public:
    static void Describe(Schema<Terrain>& schema);

    const TerrainGrid& Grid() const { return *this; }
    /// The solid cells as few boxes, in the object's space. They can be asked for as soon as the fields are read.
    std::vector<Bounds> SolidBoxes() const;
    Bounds WorldBounds() const { return bounds.Transformed(Object().LocalToWorld()); }

private:
    friend class Schema<Terrain>;

    void OnLoaded() override;
    void Submit(PictureBuilder& picture) const override;

    Bounds bounds;
    mutable std::vector<Model> chunks;  ///< Made when it is first drawn.
};

}  // namespace engine

#pragma once

#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "foundation/prelude.h"

namespace game {

/// A still cloud of small cubes around its object, of four kinds: one for each quarter of the material's texture.
class GenericCubeVisualController : public Renderer {
public:
    static void Describe(Schema<GenericCubeVisualController>& schema);

private:
    void OnCreate() override;
    void Submit(PictureBuilder& picture) const override;

    const Material* oneMaterial = nullptr;
    std::vector<Model> meshes;
    std::vector<std::vector<Mat4>> matrices;  ///< A table for each mesh.
};

}  // namespace game

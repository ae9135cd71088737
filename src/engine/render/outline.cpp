/*
 * Gives the picture an outline for the meshes of this object and those below it, with one shared
 * color, width and mode.
 */
#include "engine/render/outline.h"

#include "engine/render/frame/picture_builder.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

REGISTER_TYPE(Outline);

void Outline::Describe(Schema<Outline>& schema) {
    schema.Field("mode", &Outline::mode);
    schema.Field("color", &Outline::color);
    schema.Field("width", &Outline::width);
}

void Outline::Submit(PictureBuilder& picture) const {
    for (const Ref<MeshRenderer>& mesh : Object().GetComponentsInChildren<MeshRenderer>()) {
        // The model is dereferenced below, so a mesh without one must be passed over.
        if (!mesh->IsActiveAndEnabled() || !mesh->Model()) continue;
        picture.AddOutline(*mesh->Model(), mesh->Object().LocalToWorld(), mesh->Look(),
                           {color, width, mode == OutlineMode::Always});
    }
}

}  // namespace engine

/*
 * Hands a model, its chosen materials and its tint to the picture builder at the object's pose.
 * Models and materials are used through plain pointers; those made at run time are also held by
 * shared pointers beside them, which keeps them alive.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/frame/picture_builder.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace engine {

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Field("model", &MeshRenderer::model);
    schema.Field("materials", &MeshRenderer::materials);
    schema.Field("color", &MeshRenderer::color);
    schema.Field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::SetModel(const engine::Model* asset) {
    model = asset;
}

void MeshRenderer::SetModel(std::shared_ptr<const engine::Model> made) {
    ownModel = std::move(made);
    model = ownModel.get();
}

int MeshRenderer::MaterialCount() const {
    return model ? model->SlotCount() : 0;
}

const Material* MeshRenderer::Material(int slot) const {
    return model ? model->MaterialOf(slot, materials) : nullptr;
}

void MeshRenderer::SetMaterial(const engine::Material* material, int slot) {
    // Slots skipped by the growth hold null, which leaves them to the model's own material.
    if (slot >= std::ssize(materials)) materials.resize(slot + 1);
    materials[slot] = material;
}

// Each copy is allocated by itself, so its address survives when the list grows. A second copy for
// the same slot frees the first, and references to that one end with it.
Material& MeshRenderer::SetMaterialCopy(const engine::Material& material, int slot) {
    if (slot >= std::ssize(ownMaterials)) ownMaterials.resize(slot + 1);
    ownMaterials[slot] = std::make_shared<engine::Material>(material);
    SetMaterial(ownMaterials[slot].get(), slot);
    return *ownMaterials[slot];
}

Bounds MeshRenderer::WorldBounds() const {
    return (model ? model->Bounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(PictureBuilder& picture) const {
    if (model) picture.AddModel(*model, Object().LocalToWorld(), Look());
}

}  // namespace engine

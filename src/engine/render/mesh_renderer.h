#pragma once

#include "engine/render/model_look.h"
#include "engine/render/renderer.h"

namespace engine {

class Model;
struct Material;

/// Draws a model at its object's pose. All renderers of one model and material share one draw call.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const engine::Model* Model() const { return model; }
    void SetModel(const engine::Model* asset);
    /// For a model made at run time, which the renderer keeps alive.
    void SetModel(std::shared_ptr<const engine::Model> made);

    /// How many material slots its model has.
    int MaterialCount() const;
    /// Null is the plain material.
    const engine::Material* Material(int slot = 0) const;
    void SetMaterial(const engine::Material* material, int slot = 0);
    /// Gives the slot a copy of `material` that only this renderer uses, and returns it for changes.
    engine::Material& SetMaterialCopy(const engine::Material& material, int slot = 0);

    /// Tints every slot, at no cost in draw calls. An alpha below 1 makes the model see-through.
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    void SetCastShadows(bool value) { castShadows = value; }

    ModelLook Look() const { return {materials, color, castShadows}; }
    Bounds WorldBounds() const;

private:
    void Submit(PictureBuilder& picture) const override;

    const engine::Model* model = nullptr;
    std::vector<const engine::Material*> materials;
    engine::Color color;
    bool castShadows = true;
    std::shared_ptr<const engine::Model> ownModel;
    std::vector<std::shared_ptr<engine::Material>> ownMaterials;  ///< By slot.
};

}  // namespace engine

/*
 * Shows a factory's recipe and its boosted look in the scene. Recipe entries appear as a sprite
 * with one of two arrows, and batch sizes go through one shared label helper, so icons and the
 * two-sided texts follow the same rule. The boost swaps the model's material for a copy and turns
 * on the particles that mark it.
 */
#include "world/production/factories/factory_visual.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_label.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

// The label is optional. A batch of 1 hides it, while a batch of 3 reads "3x"; the text is set
// either way.
void ShowBatchSize(Ref<WorldLabel> label, int count) {
    if (!label) return;
    label->SetText(fmt::format("{}x", count));
    label->Object().SetActive(count > 1);
}

void ShowArrow(SpriteRenderer& arrow, bool shown, Color color) {
    arrow.SetColor(color);
    arrow.Object().SetActive(shown);
}

}  // namespace

REGISTER_TYPE(FactoryVisual);
REGISTER_TYPE(FactoryIcon);
REGISTER_TYPE(InOutFactoryVisualTexts);

void FactoryVisual::Describe(Schema<FactoryVisual>& schema) {
    schema.Field("WorkFX", &FactoryVisual::WorkFX);
    schema.Field("GreatFX", &FactoryVisual::GreatFX);
    schema.Field("EnchantedFX", &FactoryVisual::EnchantedFX);
    schema.Field("selfRenderer", &FactoryVisual::selfRenderer);
}

// The particles start even when no renderer is found. The old texture is read before the copy is
// made, since afterwards the slot holds the new material.
void FactoryVisual::SetEnchantedMaterial(const Material* material) {
    if (!material) return;
    if (EnchantedFX) EnchantedFX->SetEmissionEnabled(true);
    const Ref<MeshRenderer> renderer = FindRenderer();
    if (!renderer) return;
    const Texture* texture = renderer->Material() ? renderer->Material()->texture : nullptr;
    renderer->SetMaterialCopy(*material).texture = texture;
}

// The assigned renderer wins, then one on this object, then one on the first child. Later children
// are not searched, so a model whose mesh sits elsewhere needs the field set.
Ref<MeshRenderer> FactoryVisual::FindRenderer() const {
    if (selfRenderer) return selfRenderer;
    if (const auto own = GetComponent<MeshRenderer>()) return own;
    return Object().Children().empty() ? nullptr : Object().Children().front()->GetComponent<MeshRenderer>();
}

void FactoryIcon::Describe(Schema<FactoryIcon>& schema) {
    schema.Field("sprite", &FactoryIcon::sprite).Required();
    schema.Field("inArrowSprite", &FactoryIcon::inArrowSprite).Required();
    schema.Field("outArrowSprite", &FactoryIcon::outArrowSprite).Required();
    schema.Field("textMesh", &FactoryIcon::textMesh);
}

// Exactly one arrow is shown, chosen by the side, though both get the colour.
void FactoryIcon::Initialize(const ProductionInfo& info, bool useIn, Color arrowColor) {
    sprite->SetSprite(info.Thing->Icon);
    ShowArrow(*inArrowSprite, useIn, arrowColor);
    ShowArrow(*outArrowSprite, !useIn, arrowColor);
    ShowBatchSize(textMesh, info.Count);
}

void InOutFactoryVisualTexts::Describe(Schema<InOutFactoryVisualTexts>& schema) {
    schema.Field("inProductionText", &InOutFactoryVisualTexts::inProductionText);
    schema.Field("outProductionText", &InOutFactoryVisualTexts::outProductionText);
}

void InOutFactoryVisualTexts::SetValues(int inValue, int outValue) {
    ShowBatchSize(inProductionText, inValue);
    ShowBatchSize(outProductionText, outValue);
}

}  // namespace game

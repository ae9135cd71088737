#pragma once

#include "world/production/factories/factory_config.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class WorldLabel;
}  // namespace engine

namespace game {

/// The model of a factory.
class FactoryVisual : public Component {
public:
    static void Describe(Schema<FactoryVisual>& schema);

    /// Gives the model's first slot a copy of the material that keeps the slot's texture, and lets EnchantedFX emit.
    /// Null does nothing.
    void SetEnchantedMaterial(const Material* material);

    Ref<ParticleSystem> WorkFX;
    Ref<ParticleSystem> GreatFX;      ///< The livelier one, for factories that jump.
    Ref<ParticleSystem> EnchantedFX;  ///< Authored without emission: it shows that the factory is boosted.

private:
    Ref<MeshRenderer> FindRenderer() const;

    Ref<MeshRenderer> selfRenderer;
};

/// The picture of one recipe entry, on the ground where its pile grows.
class FactoryIcon : public Component {
public:
    static void Describe(Schema<FactoryIcon>& schema);

    void Initialize(const ProductionInfo& info, bool useIn, Color arrowColor);

private:
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> inArrowSprite;
    Ref<SpriteRenderer> outArrowSprite;
    Ref<WorldLabel> textMesh;
};

/// The batch sizes of a recipe's two sides.
class InOutFactoryVisualTexts : public Component {
public:
    static void Describe(Schema<InOutFactoryVisualTexts>& schema);

    void SetValues(int inValue, int outValue);

private:
    Ref<WorldLabel> inProductionText;
    Ref<WorldLabel> outProductionText;
};

}  // namespace game

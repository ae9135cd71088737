#pragma once

#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

/// Leaves a footprint at each step event of the walk.
class CharacterStepsController : public Component {
public:
    static void Describe(Schema<CharacterStepsController>& schema);

    void LeftStep();
    void RightStep();

private:
    void OnStart() override;
    void PlayAt(float side) const;

    const Template* stepTemplate = nullptr;
    std::vector<const Sprite*> stepsSprites;  ///< By biome.

    Ref<ParticleSystem> stepParts;  ///< Empty while footprints are switched off.
};

/// Takes the step events of a character that leaves no footprints.
class FakeCharacterStepsController : public Component {
public:
    static void Describe(Schema<FakeCharacterStepsController>& schema);

    void LeftStep() {}
    void RightStep() {}
};

}  // namespace game

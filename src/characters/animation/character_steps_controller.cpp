/*
 * Plays a particle effect under the left or right foot whenever the matching step operation is
 * called. One particle system is made at the start, given the sprite of the level's biome, and
 * then moved from foot to foot. The second class accepts the same operations and does nothing.
 */
#include "characters/animation/character_steps_controller.h"

#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/remote/ab_controller.h"

namespace game {
namespace {

constexpr Vec3 kRightFoot(0.127f, 0.01f, 0);

}  // namespace

REGISTER_TYPE(CharacterStepsController);
REGISTER_TYPE(FakeCharacterStepsController);

void CharacterStepsController::Describe(Schema<CharacterStepsController>& schema) {
    schema.Field("stepTemplate", &CharacterStepsController::stepTemplate).Required();
    schema.Field("stepsSprites", &CharacterStepsController::stepsSprites);
    schema.Operation("LeftStep", &CharacterStepsController::LeftStep);
    schema.Operation("RightStep", &CharacterStepsController::RightStep);
}

void CharacterStepsController::LeftStep() {
    PlayAt(-1);
}

void CharacterStepsController::RightStep() {
    PlayAt(1);
}

void CharacterStepsController::OnStart() {
    // Leaving here keeps stepParts empty, which turns every later step into a no-op.
    if (!Game::AbController().RemoteData().useStepsFX || stepsSprites.empty()) return;
    const int biome = Game::LevelsController().GetActiveBiomIndex();
    stepParts = Instantiate<ParticleSystem>(stepTemplate, Object());
    // An index outside the list falls back to the first sprite: with three sprites, both -1 and 5
    // give sprite 0.
    if (stepParts) stepParts->SetSprite(stepsSprites[biome >= 0 && biome < std::ssize(stepsSprites) ? biome : 0]);
}

void CharacterStepsController::PlayAt(float side) const {
    if (!stepParts) return;
    // A side of -1 mirrors only x, so the left foot is at (-0.127, 0.01, 0).
    stepParts->Object().SetLocalPosition(kRightFoot * Vec3(side, 1, 1));
    stepParts->Play();
}

void FakeCharacterStepsController::Describe(Schema<FakeCharacterStepsController>& schema) {
    schema.Operation("LeftStep", &FakeCharacterStepsController::LeftStep);
    schema.Operation("RightStep", &FakeCharacterStepsController::RightStep);
}

}  // namespace game

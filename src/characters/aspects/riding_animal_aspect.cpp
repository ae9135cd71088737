/*
 * Makes its owner faster, mounted and wider during a ride, and undoes all three afterwards.
 * Refresh copies the numbers from the config and Activate puts them on the character, so without a
 * Refresh the class defaults would be used.
 */
#include "characters/aspects/riding_animal_aspect.h"

#include "characters/animation/character_animator_controller.h"
#include "characters/movement/player_movement.h"
#include "engine/physics/character_controller.h"
#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(RidingAnimalAspectConfig);

void RidingAnimalAspectConfig::Describe(Schema<RidingAnimalAspectConfig>& schema) {
    schema.Base<AspectConfig>();
    schema.Field("SpeedMultiplier", &RidingAnimalAspectConfig::SpeedMultiplier);
    schema.Field("CharacterRadius", &RidingAnimalAspectConfig::CharacterRadius);
    schema.Field("TimeOutToAppear", &RidingAnimalAspectConfig::TimeOutToAppear);
}

std::string RidingAnimalAspectConfig::GetMultiplyDescriptionText() const {
    return Orvane::getLocalizedString(MultiplyDescriptionText.key, "2");
}

std::unique_ptr<BaseAspect> RidingAnimalAspectConfig::GenerateAspect(SceneObject& owner) const {
    return BaseAspect::Generate<RidingAnimalAspect>(*this, owner);
}

void RidingAnimalAspect::Refresh(const AspectConfig& config) {
    BaseAspect::Refresh(config);
    if (const auto* own = As<RidingAnimalAspectConfig>(config)) {
        speedMultiplier = own->SpeedMultiplier;
        characterRadius = own->CharacterRadius;
    }
}

void RidingAnimalAspect::Activate() {
    Owner().GetComponent<PlayerMovement>()->SetSpeedMultiplier(speedMultiplier);
    Owner().GetComponent<CharacterAnimatorController>()->SetMountedState(CharacterAnimatorType::PigMounted);
    const auto body = Owner().GetComponent<CharacterController>();
    // Kept from the first Activate only. On a repeated call the body may already be widened, and a
    // radius of 0.5 would be overwritten by the riding one, say 0.8.
    if (!defaultColliderRadius) defaultColliderRadius = body->Radius();
    body->SetRadius(characterRadius);
}

void RidingAnimalAspect::Deactivate() {
    Owner().GetComponent<PlayerMovement>()->SetSpeedMultiplier(1);
    Owner().GetComponent<CharacterAnimatorController>()->RemoveMountedState(CharacterAnimatorType::PigMounted);
    // An empty optional compares as less than any number, so a Deactivate with no Activate before
    // it leaves the radius alone.
    if (defaultColliderRadius > 0.0f) Owner().GetComponent<CharacterController>()->SetRadius(*defaultColliderRadius);
}

}  // namespace game

#pragma once

#include "characters/aspects/base_aspect.h"

namespace game {

class RidingAnimalAspectConfig : public AspectConfig {
public:
    static void Describe(Schema<RidingAnimalAspectConfig>& schema);

    game::AspectType AspectType() const override { return game::AspectType::RidingAnimal; }
    std::string GetMultiplyDescriptionText() const override;
    std::unique_ptr<BaseAspect> GenerateAspect(SceneObject& owner) const override;

    float SpeedMultiplier = 2;
    float CharacterRadius = 0.8f;
    float TimeOutToAppear = 60;  ///< Game seconds into a level at which the pig comes to offer itself.
};

/// The character rides the pig: faster, and wider.
class RidingAnimalAspect : public BaseAspect {
public:
    using BaseAspect::BaseAspect;

    game::AspectType AspectType() const override { return game::AspectType::RidingAnimal; }
    void Refresh(const AspectConfig& config) override;
    void Activate() override;
    void Deactivate() override;

private:
    float speedMultiplier = 2;
    float characterRadius = 2;
    std::optional<float> defaultColliderRadius;
};

}  // namespace game

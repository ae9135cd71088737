/*
 * Pairs two aspects with the configs that generate them. Config and aspect each report their kind
 * through AspectType, and the two answers of a pair have to stay the same.
 */
#pragma once

#include "characters/aspects/base_aspect.h"

// These two do nothing themselves: each farm and each factory reacts when it sees them.
namespace game {

class SeveralFarmersAspectConfig : public AspectConfig {
public:
    static void Describe(Schema<SeveralFarmersAspectConfig>& schema);

    // The method hides the enum of the same name inside the class, so the type needs its namespace
    // in front.
    game::AspectType AspectType() const override { return game::AspectType::SeveralFarmers; }
    // A base text of 2 is shown as +2.
    std::string GetMultiplyDescriptionText() const override { return "+" + AspectConfig::GetMultiplyDescriptionText(); }
    std::unique_ptr<BaseAspect> GenerateAspect(SceneObject& owner) const override;

    int AdditionalFarmersCount = 1;
};

class SeveralFarmersAspect : public BaseAspect {
public:
    using BaseAspect::BaseAspect;

    game::AspectType AspectType() const override { return game::AspectType::SeveralFarmers; }
    void Refresh(const AspectConfig& config) override;
    /// For each farm.
    int AdditiveFarmersCount() const { return additiveFarmersCount; }

private:
    // Stays at zero until Refresh copies the count from a config.
    int additiveFarmersCount = 0;
};

class SpeedUpSeveralFactoriesAspectConfig : public AspectConfig {
public:
    game::AspectType AspectType() const override { return game::AspectType::UpgradeSeveralFactories; }
    std::unique_ptr<BaseAspect> GenerateAspect(SceneObject& owner) const override;
};

class SpeedUpSeveralFactoriesAspect : public BaseAspect {
public:
    using BaseAspect::BaseAspect;

    game::AspectType AspectType() const override { return game::AspectType::UpgradeSeveralFactories; }
};

}  // namespace game

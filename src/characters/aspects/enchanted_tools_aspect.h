#pragma once

#include "characters/aspects/base_aspect.h"

namespace game {

/// The remote record may replace the multiplier, the duration and whether it is infinite.
class EnchantedToolsAspectConfig : public AspectConfig {
public:
    static void Describe(Schema<EnchantedToolsAspectConfig>& schema);

    game::AspectType AspectType() const override { return game::AspectType::EnchantedTools; }
    float Duration() const override;
    bool IsInfinite() const override;
    std::string GetMultiplyDescriptionText() const override;
    std::unique_ptr<BaseAspect> GenerateAspect(SceneObject& owner) const override;
    int EnchantedMultiplier() const;

    // Of the offer in the world.
    int AttemptsToFirstAppear = 15;   ///< Strikes.
    Vec2 RangeToNextAppears{10, 20};  ///< Strikes, from x up to but not including y.
    float LifeTime = 20;              ///< Game seconds.
    float DropRadius = 2;
    const Template* EnchantedToolsOfferObjectTemplate = nullptr;

private:
    int enchantedMultiplier = 2;
};

/// Every strike yields several times its items.
class EnchantedToolsAspect : public BaseAspect {
public:
    using BaseAspect::BaseAspect;

    game::AspectType AspectType() const override { return game::AspectType::EnchantedTools; }
    void Refresh(const AspectConfig& config) override;
    void Activate() override;
    void Deactivate() override;

private:
    int mineMultiplier = 5;
};

}  // namespace game

#pragma once

#include "characters/aspects/base_aspect.h"

namespace game {

class BackpackAspectConfig : public AspectConfig {
public:
    static void Describe(Schema<BackpackAspectConfig>& schema);

    game::AspectType AspectType() const override { return game::AspectType::Backpack; }
    std::string GetMultiplyDescriptionText() const override;
    std::unique_ptr<BaseAspect> GenerateAspect(SceneObject& owner) const override;

    int Multiplier = 2;
};

/// The backpack holds several times as much. What it holds when the aspect ends stays in it.
class BackpackAspect : public BaseAspect {
public:
    using BaseAspect::BaseAspect;

    game::AspectType AspectType() const override { return game::AspectType::Backpack; }
    void Refresh(const AspectConfig& config) override;
    void Activate() override { SetMultiplier(backpackMultiplier); }
    void Deactivate() override { SetMultiplier(1); }

private:
    void SetMultiplier(int multiplier) const;

    int backpackMultiplier = 2;
};

}  // namespace game

#pragma once

#include "characters/bots/base_farmer_ai_step.h"

namespace engine {
class Animator;
}

namespace game {

/// The bot stands at the farm until it has handed over its load, and sits beside it while the farm is full.
class UnloadingBackPackAIStep : public BaseFarmerAIStep {
public:
    explicit UnloadingBackPackAIStep(const Farmer& farmer);

    bool AbleExit() const override;
    void Enter() override;
    void Update() override;
    void Exit() override { StandUp(); }

private:
    void SitDown();
    void StandUp();

    Ref<Animator> selfAnimator;
    bool isSit = false;
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"

namespace game {

class BackPackController;
class FarmController;
class FarmerWayfinder;

/// What the steps of one bot share. It all outlives them, but for the farm.
struct Farmer {
    SceneObject& object;
    BackPackController& backPack;
    FarmerWayfinder& wayfinder;
    Ref<FarmController> farm;
    int index;
};

/// Up to `spread` either way in x and in z.
inline Vec3 RandomOffset(float spread) {
    const float x = Random().Range(-spread, spread);
    return {x, 0, Random().Range(-spread, spread)};
}

/// One half of a farm bot's round.
class BaseFarmerAIStep : public Trackable {
public:
    /// Game seconds from entering a step to its first update; after that it is updated in every frame.
    static constexpr float kThinkDelay = 0.5f;

    explicit BaseFarmerAIStep(const Farmer& farmer) : farmer(farmer) {}

    virtual bool AbleExit() const = 0;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;

protected:
    const Farmer farmer;
};

}  // namespace game

#pragma once

#include "characters/aspects/offers/aspect_offer.h"

namespace engine {
class Animator;
}

namespace game {

class BackpackAspectConfig;

/// The big backpack that appears at its spot some time into a level, and stays until the player has that aspect.
class BackPackSpawner : public AspectOffer {
public:
    static void Describe(Schema<BackPackSpawner>& schema);

    BackPackSpawner() : AspectOffer(AspectType::Backpack) {}

    void Deactivate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTaken() override;

    void OnAspectAdded(const BaseAspect& aspect);
    void SetShown(bool shown);

    const BackpackAspectConfig* config = nullptr;
    float timeToAppear = 30;  ///< Game seconds.
    Ref<SceneObject> visualTransform;
    Ref<Animator> selfAnimator;
    bool useOnlyOnLastChain = false;
    const Template* flowingTemplate = nullptr;

    bool isActive = false;
};

}  // namespace game

#pragma once

#include "characters/aspects/offers/aspect_offer.h"
#include "characters/aspects/offers/pig_animal.h"

namespace game {

class RidingAnimalAspectConfig;

/// The pig's resting spot. The pig comes to the player once to offer a ride; declined, it waits here to be asked.
class RidingAnimalController : public AspectOffer {
public:
    static void Describe(Schema<RidingAnimalController>& schema);

    RidingAnimalController() : AspectOffer(AspectType::RidingAnimal) {}

    void AddRidingAspect() { OnPressed(); }
    bool AbleShowAds() const { return !PlayerHasAspect(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnStartHide() override;

    void OnArriveTarget();
    Routine OfferRide();
    void OnAspectAdded(const BaseAspect& aspect);
    void OnAspectRemoved(const BaseAspect& aspect);
    /// The pig grows into view at its spot; `then` is called when it is whole.
    void ShowPig(Callback<> then);

    const RidingAnimalAspectConfig* config = nullptr;
    Ref<PigAnimal> pigAnimal;
    float timeToAdditiveRun = 5;  ///< Game seconds for which it still follows a player who has declined.
    const Template* rideTemplate = nullptr;

    PigState activeState = PigState::Idle;
    float timeToAppear = 0;
    float additiveRunTime = 0;
};

}  // namespace game

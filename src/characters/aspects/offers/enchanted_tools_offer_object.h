#pragma once

#include "characters/aspects/offers/aspect_offer.h"

namespace game {

class EnchantedToolsAspectConfig;

/// The enchanted tool that pops out of the ground while the player mines, and lies there for a while.
class EnchantedToolsOfferObject : public AspectOffer {
public:
    static void Describe(Schema<EnchantedToolsOfferObject>& schema);

    EnchantedToolsOfferObject() : AspectOffer(AspectType::EnchantedTools) {}

    void Activate(const EnchantedToolsAspectConfig& newConfig);
    void Deactivate();

private:
    enum class Stage { Landing, Offered, Leaving };

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnPressed() override;
    void OnTaken() override { Deactivate(); }

    float delayToShowPopup = 1;  ///< Game seconds until it can be touched.
    const Template* flowingTemplate = nullptr;

    const EnchantedToolsAspectConfig* config = nullptr;
    Stage stage = Stage::Leaving;
    float timeLeft = 0;  ///< Of the stage, in game seconds.
};

}  // namespace game

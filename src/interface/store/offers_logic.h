#pragma once

#include "interface/store/shop_offers_controller.h"

namespace game {

class ShopOffersUIController;

/// Decides when a level's screen shows its offers, for one kind of player.
class BaseOffersLogic : public Trackable {
public:
    void Start(ShopOffersUIController& controller);
    virtual void Finish() = 0;

protected:
    virtual void StartImplementation() = 0;
    ShopOffersUIController& UIController() const { return *uiController; }

private:
    Ref<ShopOffersUIController> uiController;
};

/// Offers no-ads: once in a run at the start of a level, and after an interstitial.
class NotPremuimOffersLogic : public BaseOffersLogic {
public:
    void Finish() override;

private:
    void StartImplementation() override;
    void OnInterstitialClosed();
};

/// Offers tickets to a player who has none, at most once in a run.
class PremiumOffersLogic : public BaseOffersLogic {
public:
    void Finish() override {}
    void UpdateLastOfferTime() const { cooldown.Start(); }

private:
    void StartImplementation() override;

    OfferCooldown cooldown{"nlsttmdfs"};
};

}  // namespace game

#pragma once

#include "interface/store/offers_logic.h"

namespace game {

class NoAdsButton;
class NoAdsOfferPopupPanel;
class ShopButton;
class TicketsOfferButton;
class TicketsOfferPopupPanel;

/// The offer buttons and popups of a level's screen, run by the logic that fits the player.
class ShopOffersUIController : public Component {
public:
    static void Describe(Schema<ShopOffersUIController>& schema);

    // Both show the shop button too.
    void ShowNoAdsButton();
    void ShowTicketsButton();
    void HideTicketsButton();

    /// With `makeMorphing`, closing the popup shrinks it into the no-ads button.
    void ShowNoAdsOffer(bool makeMorphing);
    void ShowTicketsOffer();

private:
    void OnStart() override;

    void OnPremiumChange();
    void OnTicketsCountChanged();

    Ref<NoAdsButton> noAdsButton;
    Ref<ShopButton> shopButton;
    Ref<TicketsOfferButton> ticketsButton;
    Ref<NoAdsOfferPopupPanel> noAdsOfferPanel;
    Ref<TicketsOfferPopupPanel> ticketsOfferPanel;

    NotPremuimOffersLogic notPremiumLogic;
    PremiumOffersLogic premiumLogic;
};

}  // namespace game

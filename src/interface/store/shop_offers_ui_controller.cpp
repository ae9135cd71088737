/*
 * Switches the offer buttons and popups of the screen and chooses which offer logic drives them.
 * OnStart clears the screen, then starts the premium or the non-premium logic. A player who turns
 * premium while the screen is open is moved from one logic to the other by OnPremiumChange. The
 * tickets button also follows the ticket count, independently of either logic.
 */
#include "interface/store/shop_offers_ui_controller.h"

#include "foundation/game.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/store/offer_buttons.h"
#include "interface/store/offer_popups.h"
#include "interface/store/premium_controller.h"

namespace game {

REGISTER_TYPE(ShopOffersUIController);

void ShopOffersUIController::Describe(Schema<ShopOffersUIController>& schema) {
    schema.Field("noAdsButton", &ShopOffersUIController::noAdsButton).Required();
    schema.Field("shopButton", &ShopOffersUIController::shopButton).Required();
    schema.Field("ticketsButton", &ShopOffersUIController::ticketsButton).Required();
    schema.Field("noAdsOfferPanel", &ShopOffersUIController::noAdsOfferPanel).Required();
    schema.Field("ticketsOfferPanel", &ShopOffersUIController::ticketsOfferPanel).Required();
}

void ShopOffersUIController::OnStart() {
    noAdsButton->Deactivate();
    shopButton->Deactivate();
    ticketsButton->Deactivate();
    noAdsOfferPanel->Deactivate();
    // Runs after the buttons are switched off, since a player who already holds tickets must get
    // the tickets button back.
    OnTicketsCountChanged();

    if (Game::PremiumController().IsPremium()) {
        premiumLogic.Start(*this);
    } else {
        notPremiumLogic.Start(*this);
        // Subscribed only on this branch: a player who starts as premium has no other logic to
        // leave.
        Game::PremiumController().OnPremiumChange.Subscribe(this, &ShopOffersUIController::OnPremiumChange);
    }
    Game::RewardedTicketsController().OnTicketsCountChanged.Subscribe(this,
                                                                      &ShopOffersUIController::OnTicketsCountChanged);
}

void ShopOffersUIController::OnPremiumChange() {
    if (!Game::PremiumController().IsPremium()) return;
    noAdsButton->Hide();
    // The old logic is finished before the new one starts, so the two do not drive the same
    // buttons together.
    notPremiumLogic.Finish();
    // The offer time is renewed before the premium logic starts, just as it is after each tickets
    // popup.
    premiumLogic.UpdateLastOfferTime();
    premiumLogic.Start(*this);
}

void ShopOffersUIController::OnTicketsCountChanged() {
    // Only shows the button; a count that falls to zero does not hide it here, which is left to
    // HideTicketsButton.
    if (Game::RewardedTicketsController().TicketsCount() > 0) ticketsButton->Show();
}

void ShopOffersUIController::ShowNoAdsButton() {
    noAdsButton->Show();
    shopButton->Show();
}

void ShopOffersUIController::ShowTicketsButton() {
    ticketsButton->Show();
    shopButton->Show();
}

void ShopOffersUIController::HideTicketsButton() {
    ticketsButton->Hide();
}

void ShopOffersUIController::ShowNoAdsOffer(bool makeMorphing) {
    if (makeMorphing) noAdsOfferPanel->SetHideWithMorphing();
    noAdsOfferPanel->Show();
}

void ShopOffersUIController::ShowTicketsOffer() {
    ticketsOfferPanel->Show();
    premiumLogic.UpdateLastOfferTime();
}

}  // namespace game

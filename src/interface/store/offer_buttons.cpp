/*
 * Holds the buttons that lead to the store: one for the no-ads offer, one for the shop and one
 * that shows the ticket count. They decide little themselves, and ask the offers, premium and
 * tickets controllers for state before passing the click on to a popup or panel. The no-ads button
 * also runs a repeating animation for as long as it is enabled.
 */
#include "interface/store/offer_buttons.h"

#include "engine/animation/animator.h"
#include "foundation/game.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/store/offer_popups.h"
#include "interface/store/premium_controller.h"
#include "interface/store/shop_offers_controller.h"
#include "interface/store/shop_offers_ui_controller.h"
#include "interface/store/shop_panel.h"

namespace game {

REGISTER_TYPE(NoAdsButton);
REGISTER_TYPE(ShopButton);
REGISTER_TYPE(TicketsOfferButton);

void NoAdsButton::Describe(Schema<NoAdsButton>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("popAnimator", &NoAdsButton::popAnimator).Required();
    schema.Operation("ShowNoAdsOffer", &NoAdsButton::ShowNoAdsOffer);
}

void NoAdsButton::ShowNoAdsOffer() {
    GameUIController::Instance()->ShopOffersUIController()->ShowNoAdsOffer(false);
}

// OnDisable stops all routines, so each enabling starts a single fresh pulse and the wait begins
// anew.
void NoAdsButton::OnEnable() {
    StartRoutine(Pulse());
}

// The loop has no end of its own and relies on OnDisable to stop it. The interval is read on every
// round, so a changed value counts from the next wait, and the first pop comes after one full
// interval.
Routine NoAdsButton::Pulse() {
    while (true) {
        co_await Seconds(static_cast<float>(Game::ShopOffersController().Data().AdsButtonPopTime));
        popAnimator->Play("Pop");
    }
}

void ShopButton::Describe(Schema<ShopButton>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("checkRequirements", &ShopButton::checkRequirements);
    schema.Operation("ShowShop", &ShopButton::ShowShop);
}

void ShopButton::ShowShop() {
    const ShopOffersController& offers = Game::ShopOffersController();
    const bool wasOffered = offers.CanShowNoAdsButton() && offers.CountOfShowsNoAdsOffer() > 0;
    // Without `checkRequirements` the shop always opens. With it, a non-premium player whose count
    // of shows is 0 gets no reaction to the click, while a count of 1 opens the shop as long as
    // the no-ads button may be shown.
    if (checkRequirements && !wasOffered && !Game::PremiumController().IsPremium()) return;
    Object().GetComponentInParent<UiContainer>()->ShopPanel->Show();
}

void TicketsOfferButton::Describe(Schema<TicketsOfferButton>& schema) {
    schema.Base<CountableCurrencyBlock>();
    schema.Field("ticketsPopup", &TicketsOfferButton::ticketsPopup);
    schema.Operation("ShowTokensOffer", &TicketsOfferButton::ShowTokensOffer);
}

void TicketsOfferButton::OnCreate() {
    Game::RewardedTicketsController().OnTicketsCountChanged.Subscribe(this,
                                                                      &TicketsOfferButton::OnCurrencyCountChanged);
    // The event reports later changes, so the present count has to be set by hand.
    SetCount(ActiveMoneyCount());
}

int TicketsOfferButton::ActiveMoneyCount() const {
    return Game::RewardedTicketsController().TicketsCount();
}

// A popup set on the button takes precedence over the one reached through the game screen.
void TicketsOfferButton::ShowTokensOffer() {
    if (ticketsPopup) {
        ticketsPopup->Show();
    } else {
        GameUIController::Instance()->ShopOffersUIController()->ShowTicketsOffer();
    }
}

}  // namespace game

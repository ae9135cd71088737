/*
 * Chooses which offers and store buttons a level's screen brings up, with one logic for players
 * without premium and one for those with it. Start stores the UI controller and then runs the
 * subclass's part, and Finish undoes its subscription. Flags kept per run limit the offers made at
 * a level's start.
 */
#include "interface/store/offers_logic.h"

#include "foundation/game.h"
#include "foundation/levels/loading_controller.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/store/shop_offers_ui_controller.h"

namespace game {
namespace {

/// The start-of-level offers that have had their turn in this run.
struct OffersShown {
    bool noAds = false;
    bool tickets = false;
};

}  // namespace

// The controller must be stored first, because StartImplementation uses it through UIController().
void BaseOffersLogic::Start(ShopOffersUIController& controller) {
    uiController = controller;
    StartImplementation();
}

void NotPremuimOffersLogic::StartImplementation() {
    Game::InterstitialsController().OnInterstitialTimePassed.Subscribe(this,
                                                                       &NotPremuimOffersLogic::OnInterstitialClosed);
    const ShopOffersController& offers = Game::ShopOffersController();
    // The flag is set only if the offer is allowed, as `&&` stops before the exchange otherwise. A
    // start that may not show the offer therefore keeps the turn for a later level.
    if (offers.AbleShowNoAdsOffer() && !std::exchange(PerRuntime<OffersShown>().noAds, true)) {
        UIController().ShowNoAdsOffer(false);
    }
    if (offers.CanShowNoAdsButton()) UIController().ShowNoAdsButton();
}

void NotPremuimOffersLogic::OnInterstitialClosed() {
    // Under the loading screen the popup would use up its turn unseen. The next level's start makes the offer.
    if (Game::LoadingController().IsShowed()) return;
    const ShopOffersController& offers = Game::ShopOffersController();
    // The argument is true while the offer has not been shown yet. The per-run flag is not
    // consulted, so this can repeat within a run.
    if (offers.AbleShowNoAdsOffer()) UIController().ShowNoAdsOffer(offers.CountOfShowsNoAdsOffer() <= 0);
}

void NotPremuimOffersLogic::Finish() {
    Game::InterstitialsController().OnInterstitialTimePassed.Unsubscribe(this);
}

void PremiumOffersLogic::StartImplementation() {
    UIController().ShowTicketsButton();
    // Leaves before the flag is touched, so a player with tickets keeps the turn for a later
    // level.
    if (Game::RewardedTicketsController().TicketsCount() > 0) return;
    // From here the turn is used up even if no offer follows.
    if (std::exchange(PerRuntime<OffersShown>().tickets, true)) return;
    // The first time round just starts the cooldown. With the turn spent, the offer can come in a
    // later run at the earliest, once the cooldown has run out.
    if (!cooldown.WasStarted()) {
        UpdateLastOfferTime();
    } else if (cooldown.HasRunOut()) {
        UIController().ShowTicketsOffer();
    }
}

}  // namespace game

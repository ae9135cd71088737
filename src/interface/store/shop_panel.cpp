/*
 * Prepares the shop screen each time it opens and starts the purchases of its two offers. Show
 * picks the offer by premium state, fills in ticket counts and prices, and refreshes the aspect
 * cards before deciding whether their block is needed. Buying goes through RequestPurchase.
 */
#include "interface/store/shop_panel.h"

#include "engine/ui/label.h"
#include "foundation/game.h"
#include "interface/store/premium_controller.h"
#include "interface/store/purchasing_controller.h"
#include "interface/store/shop_buttons.h"
#include "interface/store/shop_offers_controller.h"

namespace game {

REGISTER_TYPE(ShopPanel);

void ShopPanel::Describe(Schema<ShopPanel>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("noAdsBlock", &ShopPanel::noAdsBlock).Required();
    schema.Field("noAdsProductConfig", &ShopPanel::noAdsProductConfig).Required();
    schema.Field("noAdsTicketsText", &ShopPanel::noAdsTicketsText).Required();
    schema.Field("noAdsPriceText", &ShopPanel::noAdsPriceText).Required();
    schema.Field("ticketsOfferBlock", &ShopPanel::ticketsOfferBlock).Required();
    schema.Field("ticketsOfferProductConfig", &ShopPanel::ticketsOfferProductConfig).Required();
    schema.Field("specialOfferTicketsText", &ShopPanel::specialOfferTicketsText).Required();
    schema.Field("specialOfferPriceText", &ShopPanel::specialOfferPriceText).Required();
    schema.Field("aspectsBlock", &ShopPanel::aspectsBlock).Required();
    schema.Field("aspectsButtons", &ShopPanel::aspectsButtons);
    schema.Operation("BuyNoAds", &ShopPanel::BuyNoAds);
    schema.Operation("BuyPremiumTickets", &ShopPanel::BuyPremiumTickets);
}

void ShopPanel::Show() {
    CanvasGroupPanel::Show();
    const bool isPremium = Game::PremiumController().IsPremium();
    // Exactly one of the two offers is on: no-ads for players without premium, tickets for those
    // who have it.
    noAdsBlock->SetActive(!isPremium);
    ticketsOfferBlock->SetActive(isPremium);

    const ShopOffersRemoteData& offers = Game::ShopOffersController().Data();
    noAdsTicketsText->SetText(std::to_string(offers.TicketsOnNoAdsOffer));
    specialOfferTicketsText->SetText(std::to_string(offers.TicketsOnTicketsOffer));
    // Prices are written at every opening, because the store may not have been ready at the last
    // one.
    ShowPrice(*noAdsPriceText, noAdsProductConfig);
    ShowPrice(*specialOfferPriceText, ticketsOfferProductConfig);

    bool hasAspects = false;
    for (const Ref<AspectsShopButton>& button : aspectsButtons) {
        // Refresh must come before the flag is read, as it is what hides an owned aspect. One card
        // left active out of three keeps the block; with none left, or no cards at all, the block
        // is hidden.
        button->Refresh();
        hasAspects |= button->Object().IsActiveSelf();
    }
    aspectsBlock->SetActive(hasAspects);
}

void ShopPanel::Buy(const ProductConfig* product) {
    // Hide runs only after a paid purchase, so a cancelled or failed one leaves the shop open.
    RequestPurchase(product, {this, &ShopPanel::Hide});
}

}  // namespace game

/*
 * Fills and shows the timed offer popups for no-ads and for tickets. Each Show picks its ticket
 * count from the remote offer data and hands it to ShowOffer, which sets the texts, the countdown
 * and the prices. Buying goes through the shared purchase request, and the no-ads popup can also
 * close by morphing into its button.
 */
#include "interface/store/offer_popups.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/store/purchasing_controller.h"
#include "interface/store/shop_offers_controller.h"
#include "interface/store/shop_offers_ui_controller.h"
#include "interface/store/time_block.h"

namespace game {

REGISTER_TYPE(NoAdsOfferPopupPanel);
REGISTER_TYPE(TicketsOfferPopupPanel);

void OfferPopupPanel::Describe(Schema<OfferPopupPanel>& schema) {
    schema.Base<AnimatedPanel>();
    schema.Field("productConfig", &OfferPopupPanel::productConfig);
    schema.Field("offerButtonAnimator", &OfferPopupPanel::offerButtonAnimator).Required();
    schema.Field("ticketsCountText", &OfferPopupPanel::ticketsCountText).Required();
    schema.Field("discountText", &OfferPopupPanel::discountText).Required();
    schema.Field("priceText", &OfferPopupPanel::priceText).Required();
    schema.Field("oldPriceText", &OfferPopupPanel::oldPriceText).Required();
    schema.Field("timeBlock", &OfferPopupPanel::timeBlock).Required();
    schema.Field("zeroDiscountDisableObjects", &OfferPopupPanel::zeroDiscountDisableObjects);
    schema.Operation("OnClickBuy", &OfferPopupPanel::OnClickBuy);
}

std::string OfferPopupPanel::OldPriceText(float price, int percent) {
    constexpr float kFirstWholePrice = 100;
    constexpr float kCent = 0.01f;
    // At 100 the division below would be by zero, and above it the old price would be negative.
    if (percent >= 100) return {};
    const float old = std::ceil(price * 100 / (100 - static_cast<float>(percent)));
    return old >= kFirstWholePrice ? fmt::format("{:.0f}", old) : fmt::format("{:.2f}", old - kCent);
}

void OfferPopupPanel::ShowOffer(int tickets) {
    const ShopOffersRemoteData& offers = Game::ShopOffersController().Data();
    AnimatedPanel::Show();
    offerButtonAnimator->Play("Play");
    ticketsCountText->SetText(std::to_string(tickets));
    discountText->SetText(fmt::format("{}%", offers.PercentOfOffer));
    timeBlock->Activate(offers.HoursOfOffer);

    // The product may be absent, as when no config is set or the purchasing controller has none
    // for it. Both price labels then keep the text they had.
    if (const services::Product* product = productConfig ? productConfig->GetProduct() : nullptr) {
        priceText->SetText(product->priceText);
        oldPriceText->SetText(OldPriceText(product->price, offers.PercentOfOffer));
    }
    // An empty text, as for a discount of 100 percent or more, hides the label.
    oldPriceText->Object().SetActive(!oldPriceText->Text().empty());
    // Without a discount the old price says nothing new: 4.99 at 0 percent comes out as "4.99"
    // again. The listed objects are switched off for that case.
    if (offers.PercentOfOffer > 0) return;
    for (const Ref<SceneObject>& object : zeroDiscountDisableObjects) object->SetActive(false);
}

void OfferPopupPanel::OnClickBuy() {
    // Hide goes along as the callback, which leaves the moment of closing to the purchase request.
    RequestPurchase(productConfig, {this, &OfferPopupPanel::Hide});
}

void NoAdsOfferPopupPanel::Describe(Schema<NoAdsOfferPopupPanel>& schema) {
    schema.Base<OfferPopupPanel>();
    schema.Operation("HideByButton", &NoAdsOfferPopupPanel::HideByButton);
    schema.Operation("InvokeFinishMorphing", &NoAdsOfferPopupPanel::InvokeFinishMorphing);
}

void NoAdsOfferPopupPanel::Show() {
    Game::ShopOffersController().NoAdsOfferIsShowed();
    ShowOffer(Game::ShopOffersController().Data().TicketsOnNoAdsOffer);
}

// Only starts an animation on the popup's own animator, and the flag chooses which one.
void NoAdsOfferPopupPanel::HideByButton() {
    SelfAnimator().Play(hideWithMorphing ? "HideMorphing" : "Hide");
}

// Clears the flag, so the next close is a plain one unless SetHideWithMorphing is called again,
// and brings up the button the popup has turned into.
void NoAdsOfferPopupPanel::InvokeFinishMorphing() {
    hideWithMorphing = false;
    GameUIController::Instance()->ShopOffersUIController()->ShowNoAdsButton();
}

// ProductConfig::OnBuyLogic grants the same `TicketsOnTicketsOffer`, so the number shown and the
// number given agree.
void TicketsOfferPopupPanel::Show() {
    ShowOffer(Game::ShopOffersController().Data().TicketsOnTicketsOffer);
}

}  // namespace game

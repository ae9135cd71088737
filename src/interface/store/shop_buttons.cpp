/*
 * Fills the product cards of the shop and reacts when one is bought. The base class runs the
 * shared path: enabling a card writes its price and badge, a click requests the product, and a
 * paid purchase hides the shop before OnBuySuceed adds the card's own effect. Subclasses supply
 * the product through GetProductConfig. The gems and tickets cards write their count once on
 * creation, while the aspect card is brought up to date by Refresh.
 */
#include "interface/store/shop_buttons.h"

#include "characters/aspects/aspect_config.h"
#include "characters/aspects/character_aspects_controller.h"
#include "characters/aspects/infinite_aspects_module.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "interface/currency/money_info_block.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/store/offer_buttons.h"
#include "interface/store/premium_controller.h"
#include "interface/store/purchasing_controller.h"
#include "interface/store/shop_panel.h"

namespace game {

REGISTER_TYPE(GemsShopButton);
REGISTER_TYPE(TicketsShopButton);
REGISTER_TYPE(AspectsShopButton);

void ShowPrice(Label& label, const ProductConfig* product) {
    // Without a product, or while the store has none to offer for it, the label keeps its text, so
    // a later call can still fill in the price.
    if (const services::Product* sold = product ? product->GetProduct() : nullptr) label.SetText(sold->priceText);
}

void BaseShopButton::Describe(Schema<BaseShopButton>& schema) {
    schema.Field("noAdsObject", &BaseShopButton::noAdsObject);
    schema.Field("priceText", &BaseShopButton::priceText).Required();
    schema.Operation("OnClick", &BaseShopButton::OnClick);
}

void BaseShopButton::OnEnable() {
    ShowPrice(*priceText, GetProductConfig());
    // The badge is not a required field, so a card may lack it. It shows only while buying the
    // product would still turn premium on for this player.
    if (noAdsObject) noAdsObject->SetActive(GetProductConfig()->UsePremium() && !Game::PremiumController().IsPremium());
}

void BaseShopButton::OnClick() {
    const auto onBought = [this] {
        Object().GetComponentInParent<UiContainer>()->ShopPanel->Hide();
        OnBuySuceed();
    };
    // The callback is tied to this card and serves only the screen; the product itself is granted
    // by the controller before it reports.
    RequestPurchase(GetProductConfig(), {this, onBought});
}

void GemsShopButton::Describe(Schema<GemsShopButton>& schema) {
    schema.Base<BaseShopButton>();
    schema.Field("countText", &GemsShopButton::countText).Required();
    schema.Field("config", &GemsShopButton::config).Required();
}

void GemsShopButton::OnCreate() {
    countText->SetText(std::to_string(config->GetGemsCount()));
}

void GemsShopButton::OnBuySuceed() {
    constexpr int kGemsPerCoin = 500;
    constexpr int kFewestCoins = 5;
    constexpr int kMostCoins = 25;
    // Whole coins, held between 5 and 25: 100 gems give 0 and so 5 coins, 5000 give 10, and 20000
    // give 40 and so 25.
    const int coins = std::clamp(config->GetGemsCount() / kGemsPerCoin, kFewestCoins, kMostCoins);
    if (const auto counter = FindComponent<MoneyInfoBlock>()) counter->SpawnMoneyAt(Object().Position(), coins, 1);
}

void TicketsShopButton::Describe(Schema<TicketsShopButton>& schema) {
    schema.Base<BaseShopButton>();
    schema.Field("countText", &TicketsShopButton::countText).Required();
    schema.Field("config", &TicketsShopButton::config).Required();
}

void TicketsShopButton::OnCreate() {
    countText->SetText(std::to_string(config->GetTicketsCount()));
}

void TicketsShopButton::OnBuySuceed() {
    constexpr int kTicketsPerCoin = 10;
    if (const auto counter = FindComponent<TicketsOfferButton>()) {
        // Unlike the gems card, this passes the full ticket count along with the tickets per coin,
        // instead of working out a number of coins here.
        counter->SpawnMoneyAt(Object().Position(), config->GetTicketsCount(), kTicketsPerCoin);
    }
}

void AspectsShopButton::Describe(Schema<AspectsShopButton>& schema) {
    schema.Base<BaseShopButton>();
    schema.Field("aspectConfigs", &AspectsShopButton::aspectConfigs);
    schema.Field("description", &AspectsShopButton::description).Required();
    schema.Field("config", &AspectsShopButton::config).Required();
}

void AspectsShopButton::Refresh() {
    const auto aspect = std::ranges::find(aspectConfigs, config->AspectType, &AspectConfig::AspectType);
    // An aspect with no entry in aspectConfigs leaves the description as it was.
    if (aspect != aspectConfigs.end()) description->SetText((*aspect)->GetMultiplyDescriptionText());
    const auto& owned = CharacterAspectsController::InfiniteAspectsModule().InfiniteAspects();
    // This only ever hides the card. ShopPanel::Show reads the active flag right after Refresh to
    // decide whether the aspects block is needed.
    if (owned.contains(config->AspectType)) Object().SetActive(false);
}

}  // namespace game

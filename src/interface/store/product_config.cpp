/*
 * Describes the store's products and carries out what a purchase grants. The base class handles
 * premium and the tickets of the two offers, and each subclass calls it before adding its own
 * gems, tickets or aspect. Where remote information exists for a product id, it replaces the
 * values set in the config. PurchasingConfig finds the config that belongs to an id.
 */
#include "interface/store/product_config.h"

#include "characters/aspects/character_aspects_controller.h"
#include "characters/aspects/infinite_aspects_module.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/store/premium_controller.h"
#include "interface/store/purchasing_controller.h"
#include "interface/store/shop_offers_controller.h"

namespace game {

REGISTER_TYPE(ProductConfig);
REGISTER_TYPE(ProductConfigGems);
REGISTER_TYPE(ProductConfigTickets);
REGISTER_TYPE(ProductConfigAspects);
REGISTER_TYPE(PurchasingConfig);

void ProductConfig::Describe(Schema<ProductConfig>& schema) {
    schema.Field("ProductId", &ProductConfig::ProductId).Required();
    schema.Field("ProductType", &ProductConfig::ProductType);
    schema.Field("activatePremium", &ProductConfig::activatePremium);
    schema.Field("TicketsOnNoAdsOffer", &ProductConfig::TicketsOnNoAdsOffer);
    schema.Field("TicketsOffer", &ProductConfig::TicketsOffer);
}

const OfferRemoteInfo* ProductConfig::GetRemoteInfo() const {
    return Game::ShopOffersController().GetRemoteInfo(ProductId);
}

// Can be null, and ShowOffer checks for that before it reads the prices.
const services::Product* ProductConfig::GetProduct() const {
    return Game::PurchasingController().GetProduct(ProductId);
}

// Remote information wins in both directions: its `noAds` can also withhold premium from a product
// whose config has `activatePremium` set.
bool ProductConfig::UsePremium() const {
    const OfferRemoteInfo* remote = GetRemoteInfo();
    return remote ? remote->noAds : activatePremium;
}

// The grants add up with every call, so this must run once per purchase. The two ticket flags are
// independent: with offers of 5 and 10 tickets, a product with both set gives 15.
void ProductConfig::OnBuyLogic() const {
    const ShopOffersRemoteData& offers = Game::ShopOffersController().Data();
    if (UsePremium()) Game::PremiumController().EnablePremium();
    if (TicketsOffer) Game::RewardedTicketsController().IncreaseTicketsIntCount(offers.TicketsOnTicketsOffer);
    if (TicketsOnNoAdsOffer) Game::RewardedTicketsController().IncreaseTicketsIntCount(offers.TicketsOnNoAdsOffer);
}

void ProductConfigGems::Describe(Schema<ProductConfigGems>& schema) {
    schema.Base<ProductConfig>();
    schema.Field("gemsCount", &ProductConfigGems::gemsCount);
}

// The remote value is taken whatever it is. A config with 100 gems and a remote value of 250 gives
// 250, and a remote value of 0 gives 0.
int ProductConfigGems::GetGemsCount() const {
    const OfferRemoteInfo* remote = GetRemoteInfo();
    return remote ? remote->value : gemsCount;
}

// The base call must stay, or a gem pack that also includes premium or offer tickets would give
// the gems alone.
void ProductConfigGems::OnBuyLogic() const {
    ProductConfig::OnBuyLogic();
    Game::PlayerMoneyController().AddMoney(GetGemsCount(), "shop", false);
}

void ProductConfigTickets::Describe(Schema<ProductConfigTickets>& schema) {
    schema.Base<ProductConfig>();
    schema.Field("ticketsCount", &ProductConfigTickets::ticketsCount);
}

int ProductConfigTickets::GetTicketsCount() const {
    const OfferRemoteInfo* remote = GetRemoteInfo();
    return remote ? remote->value : ticketsCount;
}

// These tickets come on top of those the base class may give for the offer flags.
void ProductConfigTickets::OnBuyLogic() const {
    ProductConfig::OnBuyLogic();
    Game::RewardedTicketsController().IncreaseTicketsIntCount(GetTicketsCount());
}

void ProductConfigAspects::Describe(Schema<ProductConfigAspects>& schema) {
    schema.Base<ProductConfig>();
    schema.Field("AspectType", &ProductConfigAspects::AspectType).Required();
}

// The aspect is taken from the config alone, since remote information has no say in which one is
// given.
void ProductConfigAspects::OnBuyLogic() const {
    ProductConfig::OnBuyLogic();
    CharacterAspectsController::InfiniteAspectsModule().AddInfiniteAspect(AspectType);
}

void PurchasingConfig::Describe(Schema<PurchasingConfig>& schema) {
    schema.Field("AllProducts", &PurchasingConfig::AllProducts);
}

// Compares the id with each entry's `ProductId`, reading through the entry, so none may be null.
// The first match wins if an id occurs twice, and an unknown id gives null, which callers have to
// check.
const ProductConfig* PurchasingConfig::FindProductConfig(std::string_view productId) const {
    const auto found = std::ranges::find(AllProducts, productId, &ProductConfig::ProductId);
    return found == AllProducts.end() ? nullptr : *found;
}

}  // namespace game

/*
 * Carries a purchase from the request to the grant. InitializePurchasing hands the catalogue and
 * this object to the store, whose callbacks then set the ready flag and report how purchases end.
 * Purchase parks the caller's callback in activePurchases under its product, and Report takes it
 * out again once the store answers. The grant rests on the store's callback and the catalogue
 * alone, so it needs no waiting caller.
 */
#include "interface/store/purchasing_controller.h"

#include "foundation/game.h"
#include "foundation/game_config.h"
#include "foundation/utilities/action_extensions.h"
#include "interface/sdk/orvane.h"
#include "services/sdk.h"

namespace game {
namespace {

services::Store& Store() {
    return services::InstalledSdk().Store();
}

const PurchasingConfig& Catalogue() {
    return *Game::GameConfig().PurchasingConfig;
}

}  // namespace

void PurchasingController::InitializePurchasing() {
    std::vector<services::ProductDefinition> products;
    for (const ProductConfig* product : Catalogue().AllProducts) {
        products.push_back({product->ProductId, product->ProductType});
    }
    Store().Initialize(std::move(products), *this);
}

const services::Product* PurchasingController::GetProduct(std::string_view productId) const {
    return isInitialized ? Store().FindProduct(productId) : nullptr;
}

void PurchasingController::Purchase(const ProductConfig* product, Callback<PurchasingResult> onResult) {
    if (!CanPurchase(product)) {
        // A refusal is answered at once through the callback; OnPurchaseResult is not raised for
        // it.
        ActionExtensions::SafeInvoke(onResult, {product, false});
        return;
    }
    // Stored before the store is called, so that an answer given during StartPurchase already
    // finds it.
    activePurchases[product] = std::move(onResult);
    Store().StartPurchase(product->ProductId);
}

bool PurchasingController::CanPurchase(const ProductConfig* product) const {
    if (!isInitialized) {
        Log::Error("Can't Purchase when not initialized. IStoreController = null");
    } else if (!product) {
        Log::Error("Can't Purchase for null productConfig");
    } else if (activePurchases.ValueOr(product, nullptr)) {
        Log::Error("Can't Purchase for {}, other same purchase is active? ", product->ProductId);
    } else {
        return true;
    }
    return false;
}

void PurchasingController::OnInitialized() {
    isInitialized = true;
    Log::Info("In-App Purchasing successfully initialized");
}

void PurchasingController::OnInitializeFailed(services::StoreFailure reason) {
    Log::Error("In-App Purchasing initialize failed: {}", EnumName(reason));
}

void PurchasingController::ProcessPurchase(const services::Product& product) {
    Log::Info("Purchase Complete - Product: {}", product.id);
    const ProductConfig* config = Catalogue().FindProductConfig(product.id);
    if (!config) {
        Log::Error("The catalogue has no product {}: nothing is granted", product.id);
        return;
    }
    // The grant comes before the report, so whoever hears of the purchase already sees what it
    // changed.
    config->OnBuyLogic();
    Report({config, true});
    Orvane::trackPurchase(product.id, product.priceText);
}

void PurchasingController::OnPurchaseFailed(std::string_view productId, services::PurchaseFailure reason) {
    Log::Write(reason == services::PurchaseFailure::UserCancelled ? LogLevel::Info : LogLevel::Error,
               fmt::format("Purchase failed - Product: '{}', PurchaseFailureReason: {}", productId, EnumName(reason)));
    // An id that the catalogue does not know is reported with a null product, so listeners of
    // OnPurchaseResult must allow for one.
    Report({Catalogue().FindProductConfig(productId), false});
}

void PurchasingController::Report(PurchasingResult result) {
    ActionExtensions::SafeInvoke(OnPurchaseResult, result);
    const Callback<PurchasingResult> onResult = activePurchases.ValueOr(result.ProductConfig, nullptr);
    // Erased before the callback runs: otherwise a callback that buys the same product again would
    // be refused by CanPurchase as still active.
    activePurchases.erase(result.ProductConfig);
    ActionExtensions::SafeInvoke(onResult, result);
}

void RequestPurchase(const ProductConfig* product, Callback<> onBought) {
    const auto onResult = [onBought](PurchasingResult purchase) {
        // A refusal by CanPurchase arrives here as a false Result as well, so the caller hears
        // nothing of it.
        if (purchase.Result) onBought();
    };
    PurchasingController& purchasing = Game::PurchasingController();
    purchasing.Purchase(product, {&purchasing, onResult});
}

}  // namespace game

#pragma once

#include "interface/store/product_config.h"

namespace game {

struct PurchasingResult {
    const game::ProductConfig* ProductConfig = nullptr;
    bool Result = false;
};

/// Registers the catalogue with the store, starts purchases, and grants what the store reports as paid.
class PurchasingController : public Trackable, public services::StoreListener {
public:
    void InitializePurchasing();
    bool IsInitialized() const { return isInitialized; }

    /// Null until the store is ready, and for a product that it does not sell.
    const services::Product* GetProduct(std::string_view productId) const;
    /// The product is granted whether or not `onResult` is still there to hear of it.
    void Purchase(const ProductConfig* product, Callback<PurchasingResult> onResult = nullptr);

    Event<PurchasingResult> OnPurchaseResult;

private:
    void OnInitialized() override;
    void OnInitializeFailed(services::StoreFailure reason) override;
    void ProcessPurchase(const services::Product& product) override;
    void OnPurchaseFailed(std::string_view productId, services::PurchaseFailure reason) override;

    bool CanPurchase(const ProductConfig* product) const;
    void Report(PurchasingResult result);

    bool isInitialized = false;
    OrderedMap<const ProductConfig*, Callback<PurchasingResult>> activePurchases;  ///< Started and not yet answered.
};

/// Starts a purchase, and calls back only when the product has been paid for and granted.
void RequestPurchase(const ProductConfig* product, Callback<> onBought);

}  // namespace game

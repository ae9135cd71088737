#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/enum_names.h"

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };
DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A product as the store sells it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    float price = 0;
    std::string priceText;  ///< With its currency, ready to show.
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable };
DESCRIBE_ENUM(StoreFailure, PurchasingUnavailable, NoProductsAvailable);

enum class PurchaseFailure {
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
};
DESCRIBE_ENUM(PurchaseFailure, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined,
              DuplicateTransaction);

/// Receives a store's answers, on the main thread.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    /// The product is paid for. The store offers it again on every start until this call has returned.
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, PurchaseFailure reason) = 0;

protected:
    ~StoreListener() = default;
};

/// An in-app purchase store.
class Store {
public:
    virtual ~Store() = default;

    /// `listener` must outlive the store's last frame.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
    /// Null for a product that the store does not sell.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void StartPurchase(std::string_view id) = 0;
};

}  // namespace services

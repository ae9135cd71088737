#pragma once

#include "foundation/prelude.h"
#include "services/store.h"

namespace game {

enum class AspectType;
struct OfferRemoteInfo;

/// A product of the store, and what buying it grants.
class ProductConfig : public Asset {
public:
    static void Describe(Schema<ProductConfig>& schema);

    /// The remote entry that overrides it; null when there is none.
    const OfferRemoteInfo* GetRemoteInfo() const;
    /// Null until the store is ready, and for a product that it does not sell.
    const services::Product* GetProduct() const;
    /// Whether buying it turns premium on.
    bool UsePremium() const;
    virtual void OnBuyLogic() const;

    std::string ProductId;
    services::ProductType ProductType = services::ProductType::Consumable;

private:
    bool activatePremium = false;
    // Each adds the tickets of that offer.
    bool TicketsOnNoAdsOffer = false;
    bool TicketsOffer = false;
};

class ProductConfigGems : public ProductConfig {
public:
    static void Describe(Schema<ProductConfigGems>& schema);

    int GetGemsCount() const;
    void OnBuyLogic() const override;

private:
    int gemsCount = 100;
};

class ProductConfigTickets : public ProductConfig {
public:
    static void Describe(Schema<ProductConfigTickets>& schema);

    int GetTicketsCount() const;
    void OnBuyLogic() const override;

private:
    int ticketsCount = 10;
};

/// Makes an aspect the player's for good.
class ProductConfigAspects : public ProductConfig {
public:
    static void Describe(Schema<ProductConfigAspects>& schema);

    void OnBuyLogic() const override;

    game::AspectType AspectType{};
};

/// The catalogue.
class PurchasingConfig : public Asset {
public:
    static void Describe(Schema<PurchasingConfig>& schema);

    /// Null for an unknown id.
    const ProductConfig* FindProductConfig(std::string_view productId) const;

    std::vector<const ProductConfig*> AllProducts;
};

}  // namespace game

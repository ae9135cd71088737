#pragma once

#include "interface/store/product_config.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class AspectConfig;

/// Writes the store's price of the product, when it has one, over the authored text.
void ShowPrice(Label& label, const ProductConfig* product);

/// The card of one product on the shop screen.
class BaseShopButton : public Component {
public:
    static void Describe(Schema<BaseShopButton>& schema);

    void OnClick();

protected:
    void OnEnable() override;

    virtual const ProductConfig* GetProductConfig() const = 0;
    virtual void OnBuySuceed() {}

private:
    Ref<SceneObject> noAdsObject;  ///< The badge of a product that also removes ads.
    Ref<Label> priceText;
};

class GemsShopButton : public BaseShopButton {
public:
    static void Describe(Schema<GemsShopButton>& schema);

private:
    void OnCreate() override;
    const ProductConfig* GetProductConfig() const override { return config; }
    void OnBuySuceed() override;

    Ref<Label> countText;
    const ProductConfigGems* config = nullptr;
};

class TicketsShopButton : public BaseShopButton {
public:
    static void Describe(Schema<TicketsShopButton>& schema);

private:
    void OnCreate() override;
    const ProductConfig* GetProductConfig() const override { return config; }
    void OnBuySuceed() override;

    Ref<Label> countText;
    const ProductConfigTickets* config = nullptr;
};

class AspectsShopButton : public BaseShopButton {
public:
    static void Describe(Schema<AspectsShopButton>& schema);

    /// Describes its aspect, and hides once the player owns it.
    void Refresh();

private:
    const ProductConfig* GetProductConfig() const override { return config; }

    std::vector<const AspectConfig*> aspectConfigs;
    Ref<Label> description;
    const ProductConfigAspects* config = nullptr;
};

}  // namespace game

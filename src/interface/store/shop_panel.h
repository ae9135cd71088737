#pragma once

#include "interface/panels/canvas_group_panel.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class AspectsShopButton;
class ProductConfig;

/// The shop screen: the no-ads or the ticket offer, the aspects that are not bought yet, and the packs.
class ShopPanel : public CanvasGroupPanel {
public:
    static void Describe(Schema<ShopPanel>& schema);

    void Show() override;
    void BuyNoAds() { Buy(noAdsProductConfig); }
    void BuyPremiumTickets() { Buy(ticketsOfferProductConfig); }

private:
    void Buy(const ProductConfig* product);

    Ref<SceneObject> noAdsBlock;
    const ProductConfig* noAdsProductConfig = nullptr;
    Ref<Label> noAdsTicketsText;
    Ref<Label> noAdsPriceText;

    Ref<SceneObject> ticketsOfferBlock;
    const ProductConfig* ticketsOfferProductConfig = nullptr;
    Ref<Label> specialOfferTicketsText;
    Ref<Label> specialOfferPriceText;

    Ref<SceneObject> aspectsBlock;
    std::vector<Ref<AspectsShopButton>> aspectsButtons;
};

}  // namespace game

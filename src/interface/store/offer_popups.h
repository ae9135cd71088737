#pragma once

#include "interface/panels/animated_panel.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ProductConfig;
class TimeBlock;

/// A timed offer of one product, with its discount, old price and countdown.
class OfferPopupPanel : public AnimatedPanel {
public:
    static void Describe(Schema<OfferPopupPanel>& schema);

    /// What the price was before a discount of that many percent; empty for one of 100 or more.
    static std::string OldPriceText(float price, int percent);

    void OnClickBuy();

protected:
    void ShowOffer(int tickets);

private:
    const ProductConfig* productConfig = nullptr;
    Ref<Animator> offerButtonAnimator;
    Ref<Label> ticketsCountText;
    Ref<Label> discountText;
    Ref<Label> priceText;
    Ref<Label> oldPriceText;
    Ref<TimeBlock> timeBlock;
    std::vector<Ref<SceneObject>> zeroDiscountDisableObjects;
};

class NoAdsOfferPopupPanel : public OfferPopupPanel {
public:
    static void Describe(Schema<NoAdsOfferPopupPanel>& schema);

    void Show() override;
    void HideByButton();
    /// Makes the next `HideByButton` shrink the popup into the no-ads button.
    void SetHideWithMorphing() { hideWithMorphing = true; }

private:
    void InvokeFinishMorphing();

    bool hideWithMorphing = false;
};

class TicketsOfferPopupPanel : public OfferPopupPanel {
public:
    void Show() override;
};

}  // namespace game

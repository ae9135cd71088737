#pragma once

#include "interface/currency/countable_currency_block.h"

namespace game {

class TicketsOfferPopupPanel;

/// Opens the no-ads popup, and pulses now and then to be noticed.
class NoAdsButton : public CanvasGroupPanel {
public:
    static void Describe(Schema<NoAdsButton>& schema);

    void ShowNoAdsOffer();

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine Pulse();

    Ref<Animator> popAnimator;
};

/// Opens the shop screen of the `UiContainer` above it.
class ShopButton : public CanvasGroupPanel {
public:
    static void Describe(Schema<ShopButton>& schema);

    void ShowShop();

private:
    bool checkRequirements = false;  ///< Only for a premium player, or one who has been offered no-ads.
};

/// Counts the player's tickets, and opens the offer of more.
class TicketsOfferButton : public CountableCurrencyBlock {
public:
    static void Describe(Schema<TicketsOfferButton>& schema);

    void ShowTokensOffer();

private:
    void OnCreate() override;
    int ActiveMoneyCount() const override;

    Ref<TicketsOfferPopupPanel> ticketsPopup;  ///< That of the game screen when absent.
};

}  // namespace game

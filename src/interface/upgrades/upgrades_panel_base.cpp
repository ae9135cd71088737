/*
 * Keeps the cards of an upgrades panel up to date and carries out purchases. The first `Activate`
 * binds the cards, and `Show` and changes of money redraw them. A press goes from the card to
 * `DoUpgrade`, then to `Upgrade`, at once for money or as the reward of an ad.
 */
#include "interface/upgrades/upgrades_panel_base.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/ads/reward_type.h"
#include "interface/ads/rewarded_request.h"
#include "interface/currency/money_info_block.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/hud/insufficient_funds_panel.h"
#include "interface/upgrades/upgrade_card_base.h"

namespace game {

void UpgradesPanelBase::Describe(Schema<UpgradesPanelBase>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("openingConfig", &UpgradesPanelBase::openingConfig);
}

void UpgradesPanelBase::Show() {
    CanvasGroupPanel::Show();
    RebuildVisual();
    if (moneyBlock) moneyBlock->Show();
    Game::UiSoundEventReceiver().Play(openingConfig);
}

void UpgradesPanelBase::Activate() {
    BasePanel::Activate();
    // Later activations stop here; otherwise the cards would be bound and the money event
    // subscribed to again.
    if (std::exchange(isInitialized, true)) return;
    BindCards();
    // A quest's reward may arrive while the panel is open.
    Game::PlayerMoneyController().OnMoneyChanged.Subscribe(this, [this] {
        // An inactive panel can skip this, because `Show` rebuilds it anyway.
        if (Object().IsActiveSelf()) RebuildVisual();
    });
    if (const auto screen = GameUIController::Instance()) moneyBlock = screen->MoneyBlock();
}

void UpgradesPanelBase::DoUpgrade(UpgradeType upgradeType, bool withMoney) {
    if (withMoney) return Upgrade(upgradeType, true);
    // Runs after this method has returned, so the type is captured by value.
    const auto grant = [this, upgradeType] { Upgrade(upgradeType, false); };
    RequestRewarded(RewardType::UpgradeReward, {this, grant}, AdNotReadyNotice());
}

void UpgradesPanelBase::RebuildVisual() {
    const CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    for (const CharacterUpgradeElement& element : upgrades.Upgrades()) {
        const Ref<UpgradeCardBase> card = CardOf(element.UpgradeType());
        // Skips upgrades without a card and cards that deactivated themselves for want of a look.
        if (card && card->Object().IsActiveSelf()) {
            card->UpgradeStatus(element, *upgrades.GetUpgradeInfo(element.UpgradeType()));
        }
    }
}

void UpgradesPanelBase::ShowInsufficientFunds() {
    if (const auto screen = GameUIController::Instance(); screen && screen->InsufficientFundsPanel()) {
        screen->InsufficientFundsPanel()->Show();
    }
}

void UpgradesPanelBase::Bind(UpgradeCardBase& card, UpgradeType type) {
    card.Initialize(*this, type);
    buttonsDictionary[type] = card;
}

void UpgradesPanelBase::Upgrade(UpgradeType upgradeType, bool withMoney) {
    CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    // Checked again because the state may have changed between the press and the ad's reward.
    if (!upgrades.AbleUpgradeCharacteristics(upgradeType, withMoney)) return;
    upgrades.UpgradeCharacteristics(upgradeType, withMoney);
    // The level has changed by now, so the cards are redrawn before the arrow shows the new value.
    RebuildVisual();
    CardOf(upgradeType)->ShowNewValue();
}

}  // namespace game

/*
 * Runs an upgrades panel that creates one card for each configured upgrade and also pays out money
 * for watching an ad. Buying upgrades stays with the base class, which calls `BindCards` on the
 * first activation. The ad's reward is worked out once in `OnCreate`, and both the label and the
 * payment use that number, so they agree.
 */
#include "interface/upgrades/upgrade_panel_component.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/ads_proceed_button.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_request.h"
#include "interface/currency/money_info_block.h"
#include "interface/sdk/orvane.h"
#include "interface/upgrades/upgrade_component.h"

namespace game {
namespace {

constexpr std::string_view kUpgradeGemsKey = "upgradeGems";

int BonusOfActiveBiom() {
    const std::vector<int>& bonuses = Game::RewardedController().Info().AmountGemsForViewingAdsInBiomes;
    // Bioms past the end of the list use its last entry: with three bonuses, index 5 becomes 2. An
    // empty list gives -1, which the next line turns into 0. The size is cast before the
    // subtraction because an unsigned 0 - 1 would wrap round.
    const int biom = std::min(Game::LevelsController().GetActiveBiomIndex(), static_cast<int>(bonuses.size()) - 1);
    return biom < 0 ? 0 : bonuses[biom];
}

}  // namespace

REGISTER_TYPE(UpgradePanelComponent);

void UpgradePanelComponent::Describe(Schema<UpgradePanelComponent>& schema) {
    schema.Base<UpgradesPanelBase>();
    schema.Field("titleText", &UpgradePanelComponent::titleText).Required();
    schema.Field("componentTemplate", &UpgradePanelComponent::componentTemplate).Required();
    schema.Field("content", &UpgradePanelComponent::content).Required();
    schema.Field("adsButton", &UpgradePanelComponent::adsButton).Required();
    schema.Field("exitButton", &UpgradePanelComponent::exitButton).Required();
}

void UpgradePanelComponent::Hide() {
    CanvasGroupPanel::Hide();
    // The cast holds because `BindCards` makes each card of this panel as an `UpgradeComponent`.
    for (const auto& [type, card] : buttonsDictionary) card.As<UpgradeComponent>()->DeactivateArrows();
}

void UpgradePanelComponent::RebuildVisual() {
    UpgradesPanelBase::RebuildVisual();
    adsButton->GetComponent<AdsProceedButton>()->Activate(RewardType::UpgradeGems);
}

void UpgradePanelComponent::ShowInsufficientFunds() {
    Hide();
    UpgradesPanelBase::ShowInsufficientFunds();
}

void UpgradePanelComponent::GetGems() {
    // Nothing is paid here; the money comes in `PayAdsBonus`, the callback of the request.
    RequestRewarded(RewardType::UpgradeGems, {this, &UpgradePanelComponent::PayAdsBonus});
}

void UpgradePanelComponent::OnCreate() {
    exitButton->OnClick.Subscribe(this, &UpgradePanelComponent::Hide);
    adsButton->OnClick.Subscribe(this, &UpgradePanelComponent::GetGems);
    adsBonus = BonusOfActiveBiom();
    titleText->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::UPGRADE_PANEL));
    // Inactive labels are included, so each one has the amount when it appears later.
    for (const Ref<Label>& label : adsButton->Object().GetComponentsInChildren<Label>(Inactive::Include)) {
        label->SetText(fmt::format("+{}", adsBonus));
    }
}

void UpgradePanelComponent::BindCards() {
    for (const UpgradeCharacteristicsInfo& info : Game::CharacterUpgradesController().Config().Upgrades()) {
        Bind(*Instantiate<UpgradeComponent>(componentTemplate, content), info.UpgradeType);
    }
}

void UpgradePanelComponent::PayAdsBonus() {
    Game::PlayerMoneyController().AddMoney(adsBonus, kUpgradeGemsKey);
    // The flying money is only decoration: the sum is already added, and the effect is left out
    // when there is no money block or the bonus is 0.
    if (moneyBlock && adsBonus > 0) moneyBlock->SpawnMoneyAt(adsButton->Object().Position(), adsBonus, 1);
    RebuildVisual();
}

}  // namespace game

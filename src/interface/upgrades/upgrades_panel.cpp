/*
 * Runs an upgrades panel whose rows are given to it in advance, and deals the configured upgrades
 * out to them in order. Redrawing and buying come from the base class, to which it adds a text
 * with the player's balance, a notice for the last level and the arrows that its rows send up.
 */
#include "interface/upgrades/upgrades_panel.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "interface/panels/flourishes.h"
#include "interface/sdk/orvane.h"
#include "interface/upgrades/upgrade_button.h"

namespace game {

REGISTER_TYPE(UpgradesPanel);

void UpgradesPanel::Describe(Schema<UpgradesPanel>& schema) {
    schema.Base<UpgradesPanelBase>();
    schema.Field("moneyText", &UpgradesPanel::moneyText).Required();
    schema.Field("buttons", &UpgradesPanel::buttons);
    schema.Field("rewardNotReadyAnimator", &UpgradesPanel::rewardNotReadyAnimator).Required();
    schema.Field("arrowTemplate", &UpgradesPanel::arrowTemplate).Required();
    schema.Field("arrowsParentTransform", &UpgradesPanel::arrowsParentTransform).Required();
    schema.Field("foundsAnimator", &UpgradesPanel::foundsAnimator).Required();
    schema.Field("foundsText", &UpgradesPanel::foundsText).Required();
}

void UpgradesPanel::Hide() {
    CanvasGroupPanel::Hide();
    for (const Ref<CardArrows>& arrow : arrowsList) arrow->Deactivate();
}

void UpgradesPanel::RebuildVisual() {
    UpgradesPanelBase::RebuildVisual();
    // The base class also rebuilds an active panel when the money changes, which keeps this
    // balance current.
    moneyText->SetText(std::to_string(Game::PlayerMoneyController().MoneyCount()));
}

void UpgradesPanel::ShowMaxLevelReached() {
    foundsText->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::MAX_LEVEL_REACHED));
    PlayShow(*foundsAnimator);
}

Ref<CardArrows> UpgradesPanel::GetArrow() {
    return IdleCopy(arrowsList, arrowTemplate, *arrowsParentTransform);
}

void UpgradesPanel::BindCards() {
    // The first row takes the first configured upgrade, and so on, so the order of both lists
    // matters.
    auto row = buttons.begin();
    for (const UpgradeCharacteristicsInfo& info : Game::CharacterUpgradesController().Config().Upgrades()) {
        // With more upgrades than rows, the rest get no card and `CardOf` stays empty for them.
        if (row == buttons.end()) return Log::Error("Error while edit buttons");
        Bind(**row++, info.UpgradeType);
    }
}

}  // namespace game

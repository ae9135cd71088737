/*
 * Fades a button in and out, and on a press opens the upgrades panel and fades the button away.
 * `OnPressShowUpgrades` is registered in the schema as an operation, by name.
 */
#include "interface/upgrades/upgrades_ui_element.h"

#include "interface/hud/game_ui_controller.h"
#include "interface/panels/group_fades.h"

namespace game {

REGISTER_TYPE(UpgradesUIElement);

void UpgradesUIElement::Describe(Schema<UpgradesUIElement>& schema) {
    schema.Field("selfGroup", &UpgradesUIElement::selfGroup).Required();
    schema.Operation("OnPressShowUpgrades", &UpgradesUIElement::OnPressShowUpgrades);
}

void UpgradesUIElement::Show() {
    GroupFades::Appear(*selfGroup);
}

void UpgradesUIElement::Hide() {
    GroupFades::Vanish(*selfGroup);
}

void UpgradesUIElement::Deactivate() {
    GroupFades::Switch(*selfGroup, false);
}

void UpgradesUIElement::OnPressShowUpgrades() {
    GameUIController::Instance()->ShowUpgradesPanel();
    Hide();
}

}  // namespace game

/*
 * Offers ways to earn money to a player who cannot pay, each as an operation that closes the panel
 * and then points to a place in the game. `InsufficientFundsHelpBlock` works on its own: it
 * compares the player's level with `sinceLevel` once, on creation, and shows either the button or
 * the level from which it is available.
 */
#include "interface/hud/insufficient_funds_panel.h"

#include "foundation/game.h"
#include "foundation/player/player_data.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/hud/map_button.h"
#include "interface/sdk/orvane.h"
#include "interface/upgrades/upgrades_panel.h"
#include "quests/quests_controller.h"
#include "world/merchants/trash_merchant_controller.h"

namespace game {

REGISTER_TYPE(InsufficientFundsPanel);
REGISTER_TYPE(InsufficientFundsHelpBlock);

void InsufficientFundsPanel::Describe(Schema<InsufficientFundsPanel>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Operation("ShowMerchant", &InsufficientFundsPanel::ShowMerchant);
    schema.Operation("ShowMapButton", &InsufficientFundsPanel::ShowMapButton);
}

void InsufficientFundsPanel::ShowMerchant() {
    Hide();
    // The upgrades panel is closed as well, or it would stay open while the camera turns to the
    // merchant.
    if (const auto screen = GameUIController::Instance(); screen && screen->UpgradesPanel()) {
        screen->UpgradesPanel()->Hide();
    }
    const auto merchant = FindComponent<TrashMerchantController>();
    const auto quests = FindComponent<QuestsController>();
    // If either is absent, the panels still close but the camera is not moved.
    if (merchant && quests) quests->LookOnSpecificTarget(CollectResourceQuestResult::At(merchant->Object()));
}

void InsufficientFundsPanel::ShowMapButton() {
    Hide();
    if (const Ref<MapButton> button = FindComponent<MapButton>()) button->ShowFinger();
}

void InsufficientFundsHelpBlock::Describe(Schema<InsufficientFundsHelpBlock>& schema) {
    schema.Field("sinceLevel", &InsufficientFundsHelpBlock::sinceLevel);
    schema.Field("buttonObject", &InsufficientFundsHelpBlock::buttonObject).Required();
    schema.Field("sinceText", &InsufficientFundsHelpBlock::sinceText).Required();
    schema.Field("iconImage", &InsufficientFundsHelpBlock::iconImage).Required();
}

void InsufficientFundsHelpBlock::OnCreate() {
    const bool available = Game::PlayerData().CurrentLevelIndex() >= sinceLevel;
    buttonObject->SetActive(available);
    iconImage->SetGreyscale(!available);
    sinceText->Object().SetActive(!available);
    // `sinceLevel` counts from 0 and the text from 1: a value of 4 unlocks at index 4 and is shown
    // as 5.
    sinceText->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::AVAILEABLE_ON_CURRENT, sinceLevel + 1));
}

}  // namespace game

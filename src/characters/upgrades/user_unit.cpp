/*
 * Lets the player's character draw on the upgrades controller for the kinds it allows, and finds
 * its backpack for other code.
 */
#include "characters/upgrades/user_unit.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/game.h"
#include "foundation/game_config.h"
#include "interface/debug/editor_backpack_filler.h"
#include "world/things/back_pack_controller.h"

namespace game {

REGISTER_TYPE(UserUnit);

void UserUnit::Describe(Schema<UserUnit>& schema) {
    schema.Field("allowedUpgrades", &UserUnit::allowedUpgrades);
}

Ref<BackPackController> UserUnit::BackPack() {
    // Goes through the player's unit rather than looking for a backpack directly, as other
    // characters may carry one too.
    const Ref<UserUnit> player = FindComponent<UserUnit>();
    return player ? player->GetComponent<BackPackController>() : nullptr;
}

void UserUnit::OnCreate() {
    if (Game::GameConfig().UseDebugPanel()) Object().AddComponent<EditorBackpackFiller>();
}

bool UserUnit::HasUpgrade(UpgradeType type) const {
    return std::ranges::find(allowedUpgrades, type) != allowedUpgrades.end();
}

// A kind that is not allowed never reaches the controller.
float UserUnit::GetUpgradedCharacteristicsValue(UpgradeType type) const {
    return HasUpgrade(type) ? Game::CharacterUpgradesController().GetUpgradeCharacteristicsValue(type) : 0;
}

}  // namespace game

/*
 * Keeps the value of one kind of upgrade current for its owner, and runs a callback whenever that
 * kind rises.
 */
#include "characters/upgrades/upgrades_helper.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "foundation/game.h"

namespace game {

void UpgradesHelper::Initialize(game::UpgradeType upgradeType, Callback<> onUpgraded, SceneObject& owner) {
    type = upgradeType;
    unit = owner.GetComponent<UserUnit>();
    if (!unit) return;
    OnUpgraded = std::move(onUpgraded);
    Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(this, &UpgradesHelper::OnUpgradeIncreased);
    // Reads the starting value and runs the first callback, so `type`, `unit` and `OnUpgraded`
    // must be set by now.
    OnUpgradeIncreased(type);
}

void UpgradesHelper::OnUpgradeIncreased(game::UpgradeType increased) {
    if (increased != type) return;
    upgradedValue = unit->GetUpgradedCharacteristicsValue(type);
    OnUpgraded();
}

}  // namespace game

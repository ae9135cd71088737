#pragma once

#include "characters/upgrades/upgrade_type.h"
#include "foundation/prelude.h"

namespace game {

class UserUnit;

/// Follows one kind of upgrade for the component that holds it. On any object but the player's the value stays 0.
class UpgradesHelper : public Trackable {
public:
    /// On the player, `onUpgraded` runs at once and after every level-up of the kind.
    void Initialize(game::UpgradeType upgradeType, Callback<> onUpgraded, SceneObject& owner);

    float UpgradedValue() const { return upgradedValue; }

private:
    void OnUpgradeIncreased(game::UpgradeType increased);

    game::UpgradeType type = game::UpgradeType::Speed;
    float upgradedValue = 0;
    Callback<> OnUpgraded;
    Ref<UserUnit> unit;
};

}  // namespace game

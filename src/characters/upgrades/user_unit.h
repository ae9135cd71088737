#pragma once

#include "characters/upgrades/upgrade_type.h"
#include "foundation/prelude.h"

namespace game {

class BackPackController;

/// Marks the player's character, which is found with `FindComponent<UserUnit>()`. Only it benefits from upgrades.
class UserUnit : public Component {
public:
    static void Describe(Schema<UserUnit>& schema);

    /// The player's own, never a bot's; empty in a scene without a player.
    static Ref<BackPackController> BackPack();

    bool HasUpgrade(UpgradeType type) const;
    /// 0 for a kind that this character does not allow.
    float GetUpgradedCharacteristicsValue(UpgradeType type) const;

private:
    void OnCreate() override;

    std::vector<UpgradeType> allowedUpgrades;
};

}  // namespace game

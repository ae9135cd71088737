#pragma once

#include "characters/upgrades/character_upgrade_element.h"

namespace game {

/// The player's permanent upgrades: their tables, their levels, and the sale of the next level.
class CharacterUpgradesController {
public:
    CharacterUpgradesController();

    /// Takes over the remote tables and loads the levels again, which moves the elements and tables.
    void OnOrvaneInitialized();

    /// The authored tables. Costs and values come from `GetUpgradeInfo`, which follows the remote configuration.
    const CharacterUpgradesConfig& Config() const { return *config; }
    const std::vector<CharacterUpgradeElement>& Upgrades() const { return upgrades; }

    // For a kind without a table these log an error, and give null or 0.
    const CharacterUpgradeElement* GetUpgrade(UpgradeType type) const;
    const UpgradeCharacteristicsInfo* GetUpgradeInfo(UpgradeType type) const;
    float GetUpgradeCharacteristicsValue(UpgradeType type) const;

    /// Whether the kind can still rise and, with `usingMoney`, the player can pay for it.
    bool AbleUpgradeCharacteristics(UpgradeType type, bool usingMoney) const;
    bool AbleUpgradeAny() const;
    /// Raises the kind by one level, bought or free, and says whether it could.
    bool UpgradeCharacteristics(UpgradeType type, bool usingMoney);
    /// Puts every kind back to level 0 for this run.
    void ClearData();

    Event<UpgradeType> OnUpgradeIncreased;

private:
    void InitializeUpgrades();
    std::optional<size_t> IndexOf(UpgradeType type) const;

    Ref<const CharacterUpgradesConfig> config;
    std::vector<UpgradeCharacteristicsInfo> characteristicsInfos;  ///< The tables in force.
    std::vector<CharacterUpgradeElement> upgrades;                 ///< One for each table, in the same order.
};

}  // namespace game

#pragma once

#include "characters/upgrades/upgrade_type.h"
#include "foundation/prelude.h"

namespace game {

/// One row of an upgrade table.
struct UpgradeLevelInfo {
    static void Describe(Schema<UpgradeLevelInfo>& schema);

    /// A fraction for speed and mining, extra slots for backpack and farm, a time factor for factories.
    double Value = 0;
    int Cost = 0;  ///< Of reaching this level from the one below.
};

/// The table of one kind of upgrade. Row 0 is the starting level, and there is always one.
struct UpgradeCharacteristicsInfo {
    static void Describe(Schema<UpgradeCharacteristicsInfo>& schema);

    /// The number of rows.
    int MaxLevel() const { return static_cast<int>(UpgradeLevels.size()); }
    /// The price of the step up from `level`.
    int GetUpgradeCost(int level) const;
    /// What the step up from `level` adds; the starting value for level -1.
    float GetUpgradePlusValue(int level) const;

    game::UpgradeType UpgradeType = game::UpgradeType::Speed;
    std::vector<UpgradeLevelInfo> UpgradeLevels;
};

class CharacterUpgradesConfig : public Asset {
public:
    static void Describe(Schema<CharacterUpgradesConfig>& schema);

    /// In the order of the upgrade screens' cards.
    const std::vector<UpgradeCharacteristicsInfo>& Upgrades() const { return upgrades; }

private:
    void OnLoaded() override;

    std::vector<UpgradeCharacteristicsInfo> upgrades;
};

}  // namespace game

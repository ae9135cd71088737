#pragma once

#include "characters/upgrades/character_upgrades_config.h"

namespace game {

/// The player's level in one kind of upgrade.
class CharacterUpgradeElement {
public:
    using Rows = std::span<const UpgradeLevelInfo>;

    /// Loads the stored level.
    CharacterUpgradeElement(game::UpgradeType type, Rows rows);

    game::UpgradeType UpgradeType() const { return type; }
    /// The row of its table, from 0.
    int Level() const { return level; }
    float Value() const { return value; }
    bool MaxLevelReached() const { return maxLevelReached; }
    std::string PrefsLevelId() const;

    /// Goes one row up, and stores the level at once.
    void IncreaseCharacteristics(Rows rows);
    /// Back to row 0; the stored level stays.
    void Reset(Rows rows) { SetLevelAndValue(0, rows); }

private:
    void Load(Rows rows);
    void SetLevelAndValue(int newLevel, Rows rows);

    game::UpgradeType type;
    int level = 0;
    float value = 0;
    bool maxLevelReached = false;
};

}  // namespace game

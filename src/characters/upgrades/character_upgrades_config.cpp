/*
 * Describes the upgrade tables and works out the price and the gain of the next step. A level is a
 * row's index, so the step up from a level reads the row after it. OnLoaded refuses a table
 * without rows, and the lookups rely on that when they fall back on the last row.
 */
#include "characters/upgrades/character_upgrades_config.h"

namespace game {

REGISTER_TYPE(CharacterUpgradesConfig);

void UpgradeLevelInfo::Describe(Schema<UpgradeLevelInfo>& schema) {
    schema.Field("Value", &UpgradeLevelInfo::Value);
    schema.Field("Cost", &UpgradeLevelInfo::Cost);
}

void UpgradeCharacteristicsInfo::Describe(Schema<UpgradeCharacteristicsInfo>& schema) {
    schema.Field("UpgradeType", &UpgradeCharacteristicsInfo::UpgradeType).Required();
    schema.Field("UpgradeLevels", &UpgradeCharacteristicsInfo::UpgradeLevels).Required();
}

int UpgradeCharacteristicsInfo::GetUpgradeCost(int level) const {
    // With 5 rows, levels -1 to 3 are accepted: level 3 gives the cost of row 4, and level -1 that
    // of row 0.
    if (level >= -1 && level < MaxLevel() - 1) return UpgradeLevels[level + 1].Cost;
    Log::Error("Error while getting price!");
    return UpgradeLevels.back().Cost;
}

float UpgradeCharacteristicsInfo::GetUpgradePlusValue(int level) const {
    const auto valueAt = [this](int row) { return UpgradeLevels[std::clamp(row, 0, MaxLevel() - 1)].Value; };
    if (level < 0) return static_cast<float>(valueAt(0));
    // With values 0, 0.1 and 0.25, level 1 gives 0.15.
    if (level < MaxLevel() - 1) return static_cast<float>(valueAt(level + 1) - valueAt(level));
    Log::Error("Error while getting plus value!");
    // At the top level this is the gain of the last step, 0.15 again in the example above. The
    // clamp in `valueAt` covers a table with a single row, where the result is 0.
    return static_cast<float>(UpgradeLevels.back().Value - valueAt(level - 1));
}

void CharacterUpgradesConfig::Describe(Schema<CharacterUpgradesConfig>& schema) {
    schema.Field("upgrades", &CharacterUpgradesConfig::upgrades);
}

void CharacterUpgradesConfig::OnLoaded() {
    for (const UpgradeCharacteristicsInfo& table : upgrades) {
        if (table.MaxLevel() == 0) throw ContentError(fmt::format("{} has no levels", EnumName(table.UpgradeType)));
    }
}

}  // namespace game

/*
 * Holds the level, value and top-level flag of one upgrade, and keeps the level in Prefs. All
 * changes go through SetLevelAndValue, so the three agree. The table is not kept, so callers must
 * pass the matching one each time.
 */
#include "characters/upgrades/character_upgrade_element.h"

#include "engine/storage/prefs.h"

namespace game {

CharacterUpgradeElement::CharacterUpgradeElement(game::UpgradeType type, Rows rows) : type(type) {
    Load(rows);
}

std::string CharacterUpgradeElement::PrefsLevelId() const {
    // The enumerator's name is part of the key, so renaming it would lose the players' stored
    // levels.
    return fmt::format("pgrd{}_lvsl", EnumName(type));
}

void CharacterUpgradeElement::Load(Rows rows) {
    const int stored = Prefs::GetInt(PrefsLevelId());
    const int lastRow = static_cast<int>(rows.size()) - 1;
    if (stored > lastRow) Log::Error("Wtf! Level are greater than characteristics {}!", EnumName(type));
    // With 5 rows a stored 7 becomes level 4; the stored number itself is not rewritten. The table
    // needs at least one row, or the bounds of the clamp would cross.
    SetLevelAndValue(std::clamp(stored, 0, lastRow), rows);
}

void CharacterUpgradeElement::IncreaseCharacteristics(Rows rows) {
    if (level + 1 >= std::ssize(rows)) {
        Log::Error("Can't increase level because it's greater than characteristics {}!", EnumName(type));
        return;
    }
    SetLevelAndValue(level + 1, rows);
    Prefs::SetInt(PrefsLevelId(), level);
    Prefs::Flush();
}

void CharacterUpgradeElement::SetLevelAndValue(int newLevel, Rows rows) {
    level = newLevel;
    value = static_cast<float>(rows[level].Value);
    maxLevelReached = level + 1 >= std::ssize(rows);
}

}  // namespace game

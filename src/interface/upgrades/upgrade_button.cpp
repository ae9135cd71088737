/*
 * Draws an upgrade card: its look, its title with the current value, its level and the text of the
 * next gain. UpgradeStatus is the refresh, which adds the title and level to what the base class
 * does. ShowLook chooses the entry for the card's upgrade type and keeps it in activeInfo, which
 * ShowLevel then relies on. Title serves both the card, with the value coloured, and the arrow
 * that rises from it, without colour.
 */
#include "interface/upgrades/upgrade_button.h"

#include "characters/upgrades/character_upgrade_element.h"
#include "engine/render/texture.h"
#include "interface/sdk/orvane.h"
#include "interface/upgrades/upgrades_panel.h"

namespace game {
namespace {

namespace Keys = GlobalConstants::Localize;

constexpr float kWhole = 100;  ///< Percent.
constexpr std::string_view kValueColor = "<color=#22B1C3>";

/// Colours the filled text from where it first differs from the text without its value.
std::string WithValue(std::string_view key, float value, bool coloured) {
    std::string text = Orvane::getLocalizedString(key, TruncateToInt(value));
    if (!coloured) return text;
    const std::string blank = Orvane::getLocalizedString(key);
    // If the filled text were "Slots 5" and the blank one "Slots ", the tag would go in before the
    // 5. No closing tag is added, so whatever follows the value is coloured too. Two equal texts
    // put the tag at the end.
    text.insert(std::ranges::mismatch(text, blank).in1, kValueColor.begin(), kValueColor.end());
    return text;
}

}  // namespace

REGISTER_TYPE(UpgradeButton);

void UpgradeButton::UpgradeButtonInfo::Describe(Schema<UpgradeButtonInfo>& schema) {
    schema.Field("UpgradeType", &UpgradeButtonInfo::UpgradeType).Required();
    schema.Field("UpgradeVisualObject", &UpgradeButtonInfo::UpgradeVisualObject).Required();
    schema.Field("LevelsSprites", &UpgradeButtonInfo::LevelsSprites);
}

void UpgradeButton::Describe(Schema<UpgradeButton>& schema) {
    schema.Base<UpgradeCardBase>();
    schema.Field("upgradesInfos", &UpgradeButton::upgradesInfos);
    schema.Field("levelsBlock", &UpgradeButton::levelsBlock).Required();
    schema.Field("levelsImages", &UpgradeButton::levelsImages);
    schema.Field("defaultLevelsColor", &UpgradeButton::defaultLevelsColor);
    schema.Field("upgradedLevelsColor", &UpgradeButton::upgradedLevelsColor);
}

void UpgradeButton::UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) {
    UpgradeCardBase::UpgradeStatus(element, info);
    descriptionName->SetText(Title(true));
    // The pips are for MineExtraChance alone, and go away at the top level.
    ShowLevel(element.Level(), UpgradeType() == game::UpgradeType::MineExtraChance && !element.MaxLevelReached());
    if (element.MaxLevelReached()) upgradeButton->Object().SetActive(false);
}

bool UpgradeButton::ShowLook() {
    for (const UpgradeButtonInfo& look : upgradesInfos) {
        look.UpgradeVisualObject->Object().SetActive(look.UpgradeType == UpgradeType());
        // Points into upgradesInfos, so that list must not change while the card is in use.
        // ShowLevel follows this pointer without a check and needs a match to have been found
        // first.
        if (look.UpgradeType == UpgradeType()) activeInfo = &look;
    }
    return activeInfo != nullptr;
}

std::string UpgradeButton::GainText(float gain) const {
    if (CountsSlots()) return WithValue(Keys::CURRENT_SLOTS, gain, false);
    // A factory gains by a shorter cycle, so its step is negative.
    return "+" + PercentText(std::abs(gain) * kWhole);
}

void UpgradeButton::ShowNewValue() {
    // When the panel has no arrow to give, the new value is simply not animated.
    if (const Ref<CardArrows> arrow = panel.As<UpgradesPanel>()->GetArrow()) arrow->Activate(Object(), Title(false));
}

void UpgradeButton::OnPressAtMaxLevel() {
    panel.As<UpgradesPanel>()->ShowMaxLevelReached();
}

std::string UpgradeButton::Title(bool coloured) const {
    if (CountsSlots()) return WithValue(Keys::SLOTS_WITH_CURRENT, Slots(), coloured);
    if (UpgradeType() == game::UpgradeType::Speed) {
        // Speed is shown as the whole rate and the extra rate as the bonus alone: a value of 0.25
        // reads 125 here and 25 below.
        return WithValue(Keys::SPEED_WITH_CURRENT, Value() * kWhole + kWhole, coloured);
    }
    return WithValue(Keys::EXTRA_RATE_CURRENT, Value() * kWhole, coloured);
}

void UpgradeButton::ShowLevel(int level, bool withPips) {
    const auto pips = static_cast<int>(levelsImages.size());
    if (const auto sprites = static_cast<int>(activeInfo->LevelsSprites.size())) {
        // Each full row of pips moves on to the next sprite, and the last sprite stays from then
        // on. With 5 pips and 3 sprites, level 7 uses sprite 1 and lights 2 pips, level 5 uses
        // sprite 1 and lights none, and level 17 would be round 3 but stays on sprite 2. The test
        // for zero pips avoids a division by zero.
        const int round = pips > 0 ? level / pips : 0;
        activeInfo->UpgradeVisualObject->SetSprite(activeInfo->LevelsSprites[std::min(round, sprites - 1)]);
    }
    levelsBlock->SetActive(withPips);
    for (int i = 0; i < pips; ++i)
        levelsImages[i]->SetColor(i < level % pips ? upgradedLevelsColor : defaultLevelsColor);
}

}  // namespace game

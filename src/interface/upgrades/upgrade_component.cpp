/*
 * Fills a card that shows an upgrade's present value next to its gain, with an icon that follows
 * the level. `ShowLook` has to succeed first: it picks the entry for the type and saves the
 * background and arrow colour that later updates go back to. Each `UpgradeStatus` lets the base
 * class draw the level, gain and price, then adds the icon, the value, the quest highlight and the
 * state at the last level. After a purchase the panel calls `ShowNewValue`, which sends up an
 * arrow with the same text as the card's value.
 */
#include "interface/upgrades/upgrade_component.h"

#include "characters/upgrades/character_upgrade_element.h"
#include "engine/render/texture.h"
#include "interface/panels/flourishes.h"
#include "interface/sdk/orvane.h"
#include "interface/upgrades/card_arrows.h"
#include "quests/kinds/upgrade_characteristics_quest.h"
#include "quests/quests_controller.h"

namespace game {
namespace {

namespace Keys = GlobalConstants::Localize;

constexpr float kWhole = 100;  ///< Percent.
/// A factory's value is a share of its cycle time; each hundredth saved is shown as two percent of speed.
constexpr float kFactoryPercent = 200;

}  // namespace

REGISTER_TYPE(UpgradeComponent);

void UpgradeComponent::LevelSprite::Describe(Schema<LevelSprite>& schema) {
    schema.Field("Sprite", &LevelSprite::Sprite).Required();
    schema.Field("MaxLevelToShow", &LevelSprite::MaxLevelToShow).Required();
}

void UpgradeComponent::UpgradeButtonInfo::Describe(Schema<UpgradeButtonInfo>& schema) {
    schema.Field("UpgradeType", &UpgradeButtonInfo::UpgradeType).Required();
    schema.Field("UpgradeVisualObject", &UpgradeButtonInfo::UpgradeVisualObject).Required();
    schema.Field("LevelSprites", &UpgradeButtonInfo::LevelSprites);
}

void UpgradeComponent::Describe(Schema<UpgradeComponent>& schema) {
    schema.Base<UpgradeCardBase>();
    schema.Field("slotText", &UpgradeComponent::slotText).Required();
    schema.Field("amountText", &UpgradeComponent::amountText).Required();
    schema.Field("maxLevelText", &UpgradeComponent::maxLevelText).Required();
    schema.Field("upgradesInfos", &UpgradeComponent::upgradesInfos);
    schema.Field("arrowTemplate", &UpgradeComponent::arrowTemplate).Required();
    schema.Field("arrowsParentTransform", &UpgradeComponent::arrowsParentTransform).Required();
    schema.Field("arrowIcon", &UpgradeComponent::arrowIcon).Required();
    schema.Field("icon", &UpgradeComponent::icon).Required();
    schema.Field("upgradeButtonGemIcon", &UpgradeComponent::upgradeButtonGemIcon).Required();
    schema.Field("upgradeSmallButton", &UpgradeComponent::upgradeSmallButton).Required();
    schema.Field("questBackground", &UpgradeComponent::questBackground).Required();
    schema.Field("maxLevelButtonSprite", &UpgradeComponent::maxLevelButtonSprite).Required();
    schema.Field("maxLevelSprite", &UpgradeComponent::maxLevelSprite).Required();
}

void UpgradeComponent::UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) {
    UpgradeCardBase::UpgradeStatus(element, info);
    ShowLevelSprite(element.Level());
    amountText->SetText(PrepareUpgradeValue());
    const bool asked = IsAskedByQuest();
    // Both outcomes are set each time, so the highlight goes away at the first rebuild after the
    // quest is met or replaced.
    GetComponent<Image>()->SetSprite(asked ? questBackground : defaultBackground);
    arrowIcon->SetColor(asked ? kWhite : defaultArrowColor);
    ShowMaxLevel(element.MaxLevelReached());
}

void UpgradeComponent::DeactivateArrows() {
    for (const Ref<CardArrows>& arrow : arrowsList) arrow->Deactivate();
}

Ref<CardArrows> UpgradeComponent::GetArrow() {
    return IdleCopy(arrowsList, arrowTemplate, *arrowsParentTransform);
}

std::string UpgradeComponent::PrepareUpgradeValue() const {
    // Slots are a plain count: 5 of the holder's own and 3 from the upgrade give "8".
    if (CountsSlots()) return std::to_string(RoundToInt(Slots()));
    // The value falls as the factory gets faster. At 0.9 this is (1 - 0.9) * 200 + 100, shown as
    // 120%, and at 1 it is 100%.
    if (UpgradeType() == game::UpgradeType::FactorySpeed) return PercentText((1 - Value()) * kFactoryPercent + kWhole);
    // Here the value is a share added to the whole, so 0.25 is shown as 125%.
    return fmt::format("{}%", RoundToInt(Value() * kWhole + kWhole));
}

std::string UpgradeComponent::GetCharacteristicsTranslation() const {
    switch (UpgradeType()) {
        case game::UpgradeType::Speed: return Orvane::getLocalizedString(Keys::CHARACTER_SPEED);
        case game::UpgradeType::Backpack: return Orvane::getLocalizedString(Keys::BACKPACK_SIZE);
        case game::UpgradeType::MineExtraChance: return Orvane::getLocalizedString(Keys::MINING_RATE);
        case game::UpgradeType::FactorySpeed: return Orvane::getLocalizedString(Keys::FACTORY_SPEED);
        case game::UpgradeType::FarmCapacity: return Orvane::getLocalizedString(Keys::STORAGE_CAPACITY);
    }
    // A type without a case above gets an empty name.
    return {};
}

bool UpgradeComponent::ShowLook() {
    const auto look = std::ranges::find(upgradesInfos, UpgradeType(), &UpgradeButtonInfo::UpgradeType);
    if (look == upgradesInfos.end()) return false;
    // Points into `upgradesInfos`, so that vector must not change afterwards. It stays null when
    // no entry matches; the base class then deactivates the card, and the panel's rebuild passes
    // over it.
    activeInfo = &*look;
    // Saved before the first `UpgradeStatus`, which may already put the quest's look in their
    // place.
    defaultBackground = GetComponent<Image>()->Sprite();
    defaultArrowColor = arrowIcon->Color();
    descriptionName->SetText(GetCharacteristicsTranslation());
    icon->SetSprite(look->UpgradeVisualObject);
    slotText->SetText(Orvane::getLocalizedString(Keys::UPGRADE_SLOTS));
    slotText->Object().SetActive(CountsSlots());
    maxLevelText->SetText(Orvane::getLocalizedString(Keys::MAX_LEVEL_REACHED));
    return true;
}

std::string UpgradeComponent::GainText(float gain) const {
    // The gain is cut to a whole number, so 2.9 reads "+2", while the total in
    // `PrepareUpgradeValue` is rounded.
    if (CountsSlots()) return fmt::format("+{}", TruncateToInt(gain));
    // A factory's gain is negative because its value falls, and the negative factor turns it
    // round: -0.05 * -200 reads "+10%".
    return "+" + PercentText(gain * (UpgradeType() == game::UpgradeType::FactorySpeed ? -kFactoryPercent : kWhole));
}

void UpgradeComponent::ShowNewValue() {
    if (const Ref<CardArrows> arrow = GetArrow()) arrow->Activate(Object(), PrepareUpgradeValue());
}

// Takes the first entry whose limit is above the level, so the entries must be in ascending order
// of `MaxLevelToShow`. With limits 3 and 6, levels 0 to 2 use the first sprite and 3 to 5 the
// second. From 6 on nothing matches and the icon keeps the sprite it has.
void UpgradeComponent::ShowLevelSprite(int level) {
    for (const LevelSprite& entry : activeInfo->LevelSprites) {
        if (entry.MaxLevelToShow > level) return icon->SetSprite(entry.Sprite);
    }
}

bool UpgradeComponent::IsAskedByQuest() const {
    const auto quests = FindComponent<QuestsController>();
    const auto quest = quests ? quests->ActiveQuest().As<UpgradeCharacteristicsQuest>() : nullptr;
    // A quest that has reached its goal no longer counts, even while it is still the active one.
    return quest && quest->CurrentValue() < quest->DestinationValue() && quest->GetUpgradeType() == UpgradeType();
}

void UpgradeComponent::ShowMaxLevel(bool reached) {
    upgradeButtonGemIcon->Object().SetActive(!reached);
    arrowIcon->Object().SetActive(!reached);
    maxLevelText->Object().SetActive(reached);
    // At the last level the base class has hidden the ad button as well, so neither way of paying
    // is left to press.
    upgradeButton->SetInteractable(!reached);
    if (!reached) return;
    // This image is also the price plate, which the base class leaves visible at the last level,
    // so it serves as the background of that state.
    upgradeSmallButton->SetSprite(maxLevelButtonSprite);
    upgradeButton->GetComponent<Image>()->SetSprite(maxLevelSprite);
}

}  // namespace game

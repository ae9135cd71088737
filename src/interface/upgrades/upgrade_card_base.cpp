/*
 * Draws one upgrade card and turns a press on it into a request to buy. `Initialize` ties the card
 * to its type, and from then on the panel calls `UpgradeStatus` at each rebuild. That call settles
 * whether the next level costs money or an ad and keeps the answer in `useMoneyOnUpgrade`.
 * `DoUpgrade` reads the same flag, so a press follows the choice that was last drawn, and the
 * purchase itself is left to the panel.
 */
#include "interface/upgrades/upgrade_card_base.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/render/texture.h"
#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/haptics/vibration_event_config.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/ads/ads_proceed_button.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/panels/flourishes.h"
#include "interface/sdk/orvane.h"
#include "interface/upgrades/upgrades_panel_base.h"
#include "world/production/farms/farm_controller.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

int BackPackSlots() {
    const auto backPack = UserUnit::BackPack();
    return backPack ? backPack->DefaultThingsCount() : 0;
}

int FarmSlots() {
    // Inactive farms count too. Without a farm the upgrade's own value stands alone.
    const auto farm = FindComponent<FarmController>(Inactive::Include);
    return farm ? farm->DefaultThingsCount() : 0;
}

}  // namespace

void UpgradeCardBase::Describe(Schema<UpgradeCardBase>& schema) {
    schema.Field("descriptionName", &UpgradeCardBase::descriptionName).Required();
    schema.Field("levelText", &UpgradeCardBase::levelText).Required();
    schema.Field("priceText", &UpgradeCardBase::priceText).Required();
    schema.Field("plusTexts", &UpgradeCardBase::plusTexts);
    schema.Field("noMoneyPriceColor", &UpgradeCardBase::noMoneyPriceColor);
    schema.Field("noMoneyUpgradeSprite", &UpgradeCardBase::noMoneyUpgradeSprite).Required();
    schema.Field("upgradeButton", &UpgradeCardBase::upgradeButton).Required();
    schema.Field("adsButton", &UpgradeCardBase::adsButton).Required();
    schema.Field("adPriceText", &UpgradeCardBase::adPriceText);
    schema.Field("completeSource", &UpgradeCardBase::completeSource);
    schema.Field("badSource", &UpgradeCardBase::badSource);
    schema.Field("completeVibroConfig", &UpgradeCardBase::completeVibroConfig);
}

void UpgradeCardBase::Initialize(UpgradesPanelBase& newPanel, game::UpgradeType newUpgradeType) {
    panel = newPanel;
    upgradeType = newUpgradeType;
    // `ShowLook` reads `upgradeType`, so the type has to be set before this. A card that fails
    // here never subscribes to its buttons.
    if (!ShowLook()) {
        Log::Error("Can't find info about upgrade = {}", EnumName(upgradeType));
        return Object().SetActive(false);
    }
    upgradeButton->OnClick.Subscribe(this, &UpgradeCardBase::DoUpgrade);
    // Both buttons lead to the same method, and `useMoneyOnUpgrade` tells it which way of paying
    // was on offer.
    adsButton->Object()
        .GetComponentInChildren<Button>(Inactive::Include)
        ->OnClick.Subscribe(this, &UpgradeCardBase::DoUpgrade);
}

void UpgradeCardBase::UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) {
    const bool canRise = !element.MaxLevelReached();
    // Levels count from 0 but are shown from 1, so level 0 reads as 1.
    levelText->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::LVL_CURRENT, element.Level() + 1));
    for (const Ref<Label>& plusText : plusTexts) {
        plusText->Object().SetActive(canRise);
        if (canRise) plusText->SetText(GainText(info.GetUpgradePlusValue(element.Level())));
    }
    priceText->Object().SetActive(canRise);
    // `ShowPrice` is skipped at the last level, so this reset keeps an earlier ad offer from
    // staying on the card.
    useMoneyOnUpgrade = true;
    if (canRise) ShowPrice(info.GetUpgradeCost(element.Level()));
    PricePlate().Object().SetActive(useMoneyOnUpgrade);
    adsButton->Object().SetActive(!useMoneyOnUpgrade);
    if (!useMoneyOnUpgrade) adsButton->Activate(RewardType::UpgradeReward);
}

void UpgradeCardBase::DoUpgrade() {
    const CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    if (upgrades.AbleUpgradeCharacteristics(upgradeType, useMoneyOnUpgrade)) {
        // For an ad this plays when the ad is requested, before the level is granted.
        Game::UiSoundEventReceiver().Play(completeSource);
        Game::SmartVibroController().Play(completeVibroConfig);
        panel->DoUpgrade(upgradeType, useMoneyOnUpgrade);
    } else {
        Game::UiSoundEventReceiver().Play(badSource);
        // Asking again without the price tells the two refusals apart: if the upgrade is possible
        // now, only money was lacking.
        upgrades.AbleUpgradeCharacteristics(upgradeType, false) ? panel->ShowInsufficientFunds() : OnPressAtMaxLevel();
    }
    Bounce(Object());
}

float UpgradeCardBase::Value() const {
    return Game::CharacterUpgradesController().GetUpgradeCharacteristicsValue(upgradeType);
}

// Meaningful only where `CountsSlots` is true, since each type but `Backpack` is taken for a farm
// here. A default of 5 with an upgrade value of 3 gives 8.
float UpgradeCardBase::Slots() const {
    return Value() + static_cast<float>(upgradeType == game::UpgradeType::Backpack ? BackPackSlots() : FarmSlots());
}

bool UpgradeCardBase::CountsSlots() const {
    return upgradeType == game::UpgradeType::Backpack || upgradeType == game::UpgradeType::FarmCapacity;
}

void UpgradeCardBase::OnCreate() {
    // Both defaults must be read before the first `ShowPrice`, which overwrites the colour and the
    // sprite.
    priceDefaultColor = priceText->Color();
    defaultButtonSprite = PricePlate().Sprite();
}

void UpgradeCardBase::OnEnable() {
    Object().SetLocalScale(kOne);
}

void UpgradeCardBase::ShowPrice(int cost) {
    const bool affordable = Game::PlayerMoneyController().MoneyCount() >= cost;
    // With 80 in hand and a cost of 100, the ad is offered if ads are on. If they are off the flag
    // stays true, and a press ends in the notice about insufficient funds.
    useMoneyOnUpgrade = affordable || !Game::RewardedController().Info().UseUpgradeAds;
    PricePlate().SetSprite(affordable ? defaultButtonSprite : noMoneyUpgradeSprite);
    priceText->SetText(std::to_string(cost));
    if (adPriceText) adPriceText->SetText(priceText->Text());
    priceText->SetColor(affordable ? priceDefaultColor : noMoneyPriceColor);
}

std::string PercentText(float percent) {
    // The general format drops trailing zeros, so 30 gives "30%".
    return fmt::format("{:.7g}%", percent);
}

}  // namespace game

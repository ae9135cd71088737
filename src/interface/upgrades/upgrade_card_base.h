#pragma once

#include "characters/upgrades/upgrade_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/prelude.h"

namespace game {

class AdsProceedButton;
class CardArrows;
class CharacterUpgradeElement;
class SoundEventConfig;
class UpgradesPanelBase;
class VibrationEventConfig;
struct UpgradeCharacteristicsInfo;

/// One upgrade on either panel: its level, gain and price, and what a press on it does.
class UpgradeCardBase : public Component {
public:
    static void Describe(Schema<UpgradeCardBase>& schema);

    /// A card that has no look for the type logs that and deactivates itself.
    void Initialize(UpgradesPanelBase& newPanel, game::UpgradeType newUpgradeType);
    /// `info` is the table in force.
    virtual void UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info);
    void DoUpgrade();
    /// Sends up an arrow with the value that the upgrade has just reached.
    virtual void ShowNewValue() = 0;

    game::UpgradeType UpgradeType() const { return upgradeType; }
    /// The button that pays with money.
    Button& MoneyButton() const { return *upgradeButton; }

protected:
    /// Takes on the look of its type, and says whether it has one.
    virtual bool ShowLook() = 0;
    virtual std::string GainText(float gain) const = 0;
    /// The plate under the price, which gives way to the ad button.
    virtual Image& PricePlate() const = 0;
    virtual void OnPressAtMaxLevel() {}

    /// What the upgrade adds to its holder's own value, as of now.
    float Value() const;
    /// The slots that the backpack or a farm has with that.
    float Slots() const;
    bool CountsSlots() const;

    Ref<Label> descriptionName;
    Ref<Label> priceText;
    Ref<Button> upgradeButton;
    Ref<UpgradesPanelBase> panel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowPrice(int cost);

    Ref<Label> levelText;
    std::vector<Ref<Label>> plusTexts;
    Color noMoneyPriceColor{1, 0, 0, 1};
    const Sprite* noMoneyUpgradeSprite = nullptr;
    Ref<AdsProceedButton> adsButton;
    Ref<Label> adPriceText;  ///< On the ad button, so that the player knows what to save up for.
    const SoundEventConfig* completeSource = nullptr;
    const SoundEventConfig* badSource = nullptr;
    const VibrationEventConfig* completeVibroConfig = nullptr;

    game::UpgradeType upgradeType{};
    bool useMoneyOnUpgrade = true;
    Color priceDefaultColor;
    const Sprite* defaultButtonSprite = nullptr;
};

/// With up to seven significant digits, as in 12.5%.
std::string PercentText(float percent);

}  // namespace game

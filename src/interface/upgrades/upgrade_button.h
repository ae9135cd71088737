#pragma once

#include "interface/upgrades/upgrade_card_base.h"

namespace game {

/// A row of the older `UpgradesPanel`.
class UpgradeButton : public UpgradeCardBase {
public:
    struct UpgradeButtonInfo {
        static void Describe(Schema<UpgradeButtonInfo>& schema);

        game::UpgradeType UpgradeType{};
        Ref<Image> UpgradeVisualObject;
        std::vector<const Sprite*> LevelsSprites;  ///< One for each round of the level pips.
    };

    static void Describe(Schema<UpgradeButton>& schema);

    void UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) override;

private:
    bool ShowLook() override;
    std::string GainText(float gain) const override;
    Image& PricePlate() const override { return *upgradeButton->GetComponent<Image>(); }
    void ShowNewValue() override;
    void OnPressAtMaxLevel() override;

    /// The upgrade's name with its present value.
    std::string Title(bool coloured) const;
    void ShowLevel(int level, bool withPips);

    std::vector<UpgradeButtonInfo> upgradesInfos;
    Ref<SceneObject> levelsBlock;
    std::vector<Ref<Image>> levelsImages;
    Color defaultLevelsColor;
    Color upgradedLevelsColor;

    const UpgradeButtonInfo* activeInfo = nullptr;
};

}  // namespace game

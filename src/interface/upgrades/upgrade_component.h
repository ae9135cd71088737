#pragma once

#include "interface/upgrades/upgrade_card_base.h"

namespace game {

/// A card of `UpgradePanelComponent`. It stands out while the active quest asks for its upgrade.
class UpgradeComponent : public UpgradeCardBase {
public:
    struct LevelSprite {
        static void Describe(Schema<LevelSprite>& schema);

        const engine::Sprite* Sprite = nullptr;
        int MaxLevelToShow = 0;  ///< The first level, from 0, at which it no longer shows.
    };

    struct UpgradeButtonInfo {
        static void Describe(Schema<UpgradeButtonInfo>& schema);

        game::UpgradeType UpgradeType{};
        const Sprite* UpgradeVisualObject = nullptr;
        std::vector<LevelSprite> LevelSprites;
    };

    static void Describe(Schema<UpgradeComponent>& schema);

    void UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) override;
    void DeactivateArrows();
    Ref<CardArrows> GetArrow();
    /// The upgrade's present value, as a percentage or a number of slots.
    std::string PrepareUpgradeValue() const;
    std::string GetCharacteristicsTranslation() const;

private:
    bool ShowLook() override;
    std::string GainText(float gain) const override;
    Image& PricePlate() const override { return *upgradeSmallButton; }
    void ShowNewValue() override;

    void ShowLevelSprite(int level);
    bool IsAskedByQuest() const;
    void ShowMaxLevel(bool reached);

    Ref<Label> slotText;
    Ref<Label> amountText;
    Ref<Label> maxLevelText;
    std::vector<UpgradeButtonInfo> upgradesInfos;
    const Template* arrowTemplate = nullptr;
    Ref<SceneObject> arrowsParentTransform;
    Ref<Image> arrowIcon;
    Ref<Image> icon;
    Ref<Image> upgradeButtonGemIcon;
    Ref<Image> upgradeSmallButton;
    const Sprite* questBackground = nullptr;
    const Sprite* maxLevelButtonSprite = nullptr;
    const Sprite* maxLevelSprite = nullptr;

    const UpgradeButtonInfo* activeInfo = nullptr;
    const Sprite* defaultBackground = nullptr;
    Color defaultArrowColor;
    std::vector<Ref<CardArrows>> arrowsList;
};

}  // namespace game

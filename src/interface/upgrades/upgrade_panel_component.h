#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "interface/upgrades/upgrades_panel_base.h"

namespace game {

/// The upgrades panel that the levels use. It makes its cards from a template, and also offers money for an ad.
class UpgradePanelComponent : public UpgradesPanelBase {
public:
    static void Describe(Schema<UpgradePanelComponent>& schema);

    void Hide() override;
    void RebuildVisual() override;
    /// Also hides this panel.
    void ShowInsufficientFunds() override;
    void GetGems();

private:
    void OnCreate() override;
    void BindCards() override;
    void PayAdsBonus();

    Ref<Label> titleText;
    const Template* componentTemplate = nullptr;
    Ref<SceneObject> content;
    Ref<Button> adsButton;
    Ref<Button> exitButton;

    int adsBonus = 0;
};

}  // namespace game

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "interface/panels/canvas_group_panel.h"

namespace game {

/// Shows a player who is short of money where to earn some.
class InsufficientFundsPanel : public CanvasGroupPanel {
public:
    static void Describe(Schema<InsufficientFundsPanel>& schema);

    /// Turns the camera to the merchant who buys spare things.
    void ShowMerchant();
    void ShowMapButton();
};

/// One way to earn money, greyed out until the level that brings it.
class InsufficientFundsHelpBlock : public Component {
public:
    static void Describe(Schema<InsufficientFundsHelpBlock>& schema);

private:
    void OnCreate() override;

    int sinceLevel = 0;  ///< A global level index.
    Ref<SceneObject> buttonObject;
    Ref<Label> sinceText;
    Ref<Image> iconImage;
};

}  // namespace game

#pragma once

#include "engine/ui/canvas_group.h"
#include "foundation/prelude.h"

namespace game {

/// The button over the upgrades merchant that opens the upgrades panel again.
class UpgradesUIElement : public Component {
public:
    static void Describe(Schema<UpgradesUIElement>& schema);

    void Show();
    void Hide();
    void Deactivate();
    void OnPressShowUpgrades();

private:
    Ref<CanvasGroup> selfGroup;
};

}  // namespace game

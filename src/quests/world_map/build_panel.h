#pragma once

#include "interface/panels/panel_hider.h"

namespace engine {
class Animator;
}

namespace game {

/// The button that leads from the world map into the next level.
class BuildPanel : public PanelHider {
public:
    static void Describe(Schema<BuildPanel>& schema);

    void ShowBuildButton();
    /// Completes the map's entry first, when that is where the player stands in the sequence of levels.
    void LoadNextLevel();

private:
    Ref<Animator> showBuildButtonAnimator;
};

}  // namespace game

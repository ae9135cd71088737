#pragma once

#include "interface/panels/canvas_group_panel.h"

namespace game {

class PlayerMovement;

/// The hint to drag a finger. It goes once the player moves.
class DragTutorialBlock : public CanvasGroupPanel {
public:
    static void Describe(Schema<DragTutorialBlock>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    float delayToAutoHide = 0.3f;  ///< Game seconds that it shows at least.

    Ref<PlayerMovement> movement;
};

}  // namespace game

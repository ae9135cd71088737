/*
 * Hides the drag hint at the first movement input seen after its minimum showing time, then
 * disables itself.
 */
#include "quests/tutorial/drag_tutorial_block.h"

#include "characters/movement/player_movement.h"
#include "characters/upgrades/user_unit.h"

namespace game {

REGISTER_TYPE(DragTutorialBlock);

void DragTutorialBlock::Describe(Schema<DragTutorialBlock>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("delayToAutoHide", &DragTutorialBlock::delayToAutoHide);
}

void DragTutorialBlock::OnStart() {
    movement = FindComponent<UserUnit>()->GetComponent<PlayerMovement>();
}

void DragTutorialBlock::OnUpdate() {
    // Input during the delay isn't remembered: it must last beyond the delay or come again.
    if (delayToAutoHide > 0) {
        delayToAutoHide -= Time::Delta();
    } else if (movement && movement->HasInput()) {
        Hide();
        SetEnabled(false);
    }
}

}  // namespace game

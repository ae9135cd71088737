/*
 * Steers the bot to the finish zone's destination once it has no island left, and names no state
 * to follow, so the bot stays in it.
 */
#include "bridge_race/bots/bridge_bot_move_to_finish_ai_state.h"

#include "bridge_race/bots/bridge_bot_movement_controller.h"
#include "bridge_race/flow/bridge_race_finish_zone.h"

namespace game {

REGISTER_TYPE(BridgeBotMoveToFinishAIState);

void BridgeBotMoveToFinishAIState::Enter(Ref<GroundItemZone> zone) {
    SetActiveZone(zone);
    finishZone = FindComponent<BridgeRaceFinishZone>();
}

void BridgeBotMoveToFinishAIState::CustomUpdate(float) {
    MovementController().MoveToDestination(finishZone->DestinationTransform().Position());
}

}  // namespace game

/*
 * Counts down a random time, then passes its island on and asks the next states, again at each
 * update while none can be entered.
 */
#include "bridge_race/bots/bridge_bot_wait_ai_state.h"

namespace game {

REGISTER_TYPE(BridgeBotWaitAIState);

void BridgeBotWaitAIState::Describe(Schema<BridgeBotWaitAIState>& schema) {
    schema.Base<BridgeBotBaseState>();
    schema.Field("delay", &BridgeBotWaitAIState::delay);
}

void BridgeBotWaitAIState::Enter(Ref<GroundItemZone> zone) {
    SetActiveZone(zone);
    // Drawn in hundredths of a second: the default of 2 and 5 gives the range 200 to 600.
    const int hundredths = Random().Range(RoundToInt(delay.x * 100), RoundToInt((delay.y + 1) * 100));
    exitTime = static_cast<float>(hundredths) / 100;
}

Ref<BridgeBotBaseState> BridgeBotWaitAIState::NeedExitToNextState() {
    if (exitTime > 0) return nullptr;
    PassActiveZoneOn();
    return FindActiveInNextStates();
}

}  // namespace game

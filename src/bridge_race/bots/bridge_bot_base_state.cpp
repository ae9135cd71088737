/*
 * Gives the bot's states their shared footing: links to the bot's components, the island in use
 * and the ordered list of states that may follow. Initialize must come first, because the other
 * helpers follow the links that it sets.
 */
#include "bridge_race/bots/bridge_bot_base_state.h"

#include "bridge_race/bots/bridge_bot_movement_controller.h"
#include "bridge_race/bots/bridge_game_bot_ai_controller.h"
#include "bridge_race/racer_color.h"

namespace game {

void BridgeBotBaseState::Describe(Schema<BridgeBotBaseState>& schema) {
    schema.Field("nextStates", &BridgeBotBaseState::nextStates);
}

void BridgeBotBaseState::Initialize(BridgeGameBotAIController& controller) {
    // Ends the recursion below: when two states list each other, the second visit finds the link
    // already set and returns.
    if (aiController) return;
    aiController = controller;
    movementController = controller.GetComponent<BridgeBotMovementController>();
    backPack = controller.GetComponent<BackPackController>();
    for (const auto& next : nextStates) next->Initialize(controller);
}

const ThingConfig* BridgeBotBaseState::MyColor() const {
    return RacerColor(*backPack);
}

Vec3 BridgeBotBaseState::BotPosition() const {
    return aiController->Object().Position();
}

Ref<BridgeBotBaseState> BridgeBotBaseState::FindActiveInNextStates() const {
    // Asks in list order and stops at the first that agrees; an empty result leaves the bot in its
    // present state.
    const auto found = std::ranges::find_if(nextStates, [](const auto& next) { return next->AbleEnter(); });
    return found != nextStates.end() ? *found : nullptr;
}

// A state's AbleEnter may read its own copy of the island, so this has to run before the next
// states are asked.
void BridgeBotBaseState::PassActiveZoneOn() const {
    for (const auto& next : nextStates) next->SetActiveZone(activeZone);
}

}  // namespace game

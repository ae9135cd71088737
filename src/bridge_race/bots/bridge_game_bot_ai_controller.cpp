/*
 * Drives a bot racer as a state machine, asking the active state at each update whether to switch
 * before letting it act. OnStart chooses the brain and binds the states before it enters the first
 * one on the closest island, because entering may read both. During the race the brain changes by
 * comparing the bot's island with a target, and the active state is told at once.
 */
#include "bridge_race/bots/bridge_game_bot_ai_controller.h"

#include "bridge_race/bots/bridge_bot_base_state.h"
#include "bridge_race/islands/bridge_character_zone_identificator.h"
#include "foundation/levels/in_game_controller_base.h"

namespace game {

REGISTER_TYPE(BridgeGameBotAIController);

void BridgeGameBotAIController::Describe(Schema<BridgeGameBotAIController>& schema) {
    schema.Field("currentBrainId", &BridgeGameBotAIController::currentBrainId);
    schema.Field("botBrains", &BridgeGameBotAIController::botBrains);
    schema.Field("states", &BridgeGameBotAIController::states);
    schema.Field("activeState", &BridgeGameBotAIController::activeState).Required();
}

void BridgeGameBotAIController::Validate() const {
    // The choice of a brain relies on this: it takes size() - 1 and back(), which an empty list
    // does not have.
    if (botBrains.empty()) throw ContentError("a bot needs a brain");
}

void BridgeGameBotAIController::OnStart() {
    SetDefaultBrain();
    gameController = FindComponent<InGameControllerBase>();
    activeState->Initialize(*this);
    // The active state may be in this list or already bound through another's next states; a
    // second call does nothing.
    for (const auto& state : states) state->Initialize(*this);

    zones = FindComponents<GroundItemZone>();
    const auto distance = [this](const auto& zone) { return zone->GetClosestDistance(Object().Position()); };
    activeState->Enter(zones.empty() ? nullptr : std::ranges::min(zones, {}, distance));
}

void BridgeGameBotAIController::OnUpdate() {
    if (gameController->GameState() != GameState::InGame) return;
    const Ref<BridgeBotBaseState> next = activeState->NeedExitToNextState();
    // A switch takes the whole frame: neither the old state nor the new one gets its CustomUpdate
    // until the next.
    if (!next) return activeState->CustomUpdate(Time::Delta());
    activeState->Exit();
    next->Enter(activeState->ActiveZone());
    activeState = next;
}

int BridgeGameBotAIController::ActiveZoneId() const {
    return GetComponent<BridgeCharacterZoneIdentificator>()->ActiveZoneId();
}

void BridgeGameBotAIController::SetDefaultBrain() {
    // An id past the end takes the last brain: with 3 brains, id 7 gives index 2. A negative id
    // becomes a huge size_t and ends there too.
    currentBrain = botBrains.at(std::min(static_cast<size_t>(currentBrainId), botBrains.size() - 1));
}

void BridgeGameBotAIController::SetDestinationZoneBrain(int zoneId) {
    // On island 2, a target of 3 brings the catch-up brain, while 2 or 1 changes nothing.
    if (ActiveZoneId() >= zoneId) return;
    destinationZoneId = zoneId;
    currentBrain = botBrains.back();
    activeState->ChangeCurrentBrain();
}

void BridgeGameBotAIController::UpdateMyZoneBrain() {
    // With a target of 3, islands up to 2 keep the catch-up brain. With no target the limit is -1,
    // and the default brain is just taken again.
    if (ActiveZoneId() < destinationZoneId) return;
    destinationZoneId = kNoDestination;
    SetDefaultBrain();
    activeState->ChangeCurrentBrain();
}

Ref<GroundItemZone> BridgeGameBotAIController::GetNextActiveZone(Ref<BridgeController> bridge) const {
    for (const auto& zone : zones) {
        if (std::ranges::count(zone->EnterBridges(), bridge) > 0) return zone;
    }
    return nullptr;
}

}  // namespace game

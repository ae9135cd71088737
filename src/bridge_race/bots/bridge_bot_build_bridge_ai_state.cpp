/*
 * Spends a bot's load on one exit bridge of its island by steering for the bridge's far end. Enter
 * picks a bridge, and CustomUpdate may change the choice on a timer until an item leaves the
 * backpack or enough steps of the bot's colour are laid. Once the bridge is finished, the state
 * moves on to the island beyond it.
 */
#include "bridge_race/bots/bridge_bot_build_bridge_ai_state.h"

#include "bridge_race/bots/bridge_bot_movement_controller.h"
#include "bridge_race/bots/bridge_game_bot_ai_controller.h"
#include "bridge_race/bridges/bridge_controller.h"
#include "world/things/back_pack_controller.h"

namespace game {

REGISTER_TYPE(BridgeBotBuildBridgeAIState);

void BridgeBotBuildBridgeAIState::Describe(Schema<BridgeBotBuildBridgeAIState>& schema) {
    schema.Base<BridgeBotBaseState>();
    schema.Field("researchBridgeDelay", &BridgeBotBuildBridgeAIState::researchBridgeDelay);
    schema.Field("countToStopResearchBestBridge", &BridgeBotBuildBridgeAIState::countToStopResearchBestBridge);
}

Ref<BridgeController> BridgeBotBuildBridgeAIState::FindBetterBridge(const GroundItemZone& zone,
                                                                    const ThingConfig* color, Vec3 from) {
    const std::vector<Ref<BridgeController>>& bridges = zone.ExitBridges();
    // Searches from the back, so among several begun bridges the last in the list wins, however
    // far it is.
    const auto begun = std::find_if(bridges.rbegin(), bridges.rend(),
                                    [color](const auto& bridge) { return bridge->GetThingsCount(color) > 0; });
    if (begun != bridges.rend()) return *begun;

    const auto cost = [from](const Ref<BridgeController>& bridge) {
        // Reached only when no bridge has a step of this colour, so every laid step is foreign. A
        // bridge complete in one colour costs 0, like an empty one. A near bridge with 3 mixed
        // steps loses to a far one with none; distance settles only ties.
        const int foreignSteps = bridge->FullyCompletedForSomeone() ? 0 : bridge->TotalThingsCount();
        return std::pair(foreignSteps, SqrLength(bridge->StartPoint() - from));
    };
    return bridges.empty() ? nullptr : std::ranges::min(bridges, {}, cost);
}

bool BridgeBotBuildBridgeAIState::AbleEnter() const {
    return !BackPack().IsEmpty();
}

void BridgeBotBuildBridgeAIState::Enter(Ref<GroundItemZone> zone) {
    SetActiveZone(zone);
    PickBridge();
    BackPack().OnThingRemoved.Subscribe(this, &BridgeBotBuildBridgeAIState::StopResearch);
    researchBridge = true;
}

void BridgeBotBuildBridgeAIState::Exit() {
    StopResearch();
}

Ref<BridgeBotBaseState> BridgeBotBuildBridgeAIState::NeedExitToNextState() {
    if (activeBridge && activeBridge->FinishedForConfig(MyColor())) {
        // The lookup needs the finished bridge, so it comes before the bridge is cleared, and the
        // next states must hold the new island before they are asked below.
        SetActiveZone(AiController().GetNextActiveZone(activeBridge));
        PassActiveZoneOn();
        activeBridge = nullptr;
    }
    return activeBridge && !BackPack().IsEmpty() ? nullptr : FindActiveInNextStates();
}

void BridgeBotBuildBridgeAIState::CustomUpdate(float deltaTime) {
    if (!activeBridge) return;
    if (researchBridge) {
        nextResearchBridgeTime -= deltaTime;
        if (nextResearchBridgeTime <= 0) PickBridge();
        // The comparison is strict: at the default of 4, the fifth step of the bot's colour ends
        // the search.
        if (static_cast<float>(activeBridge->GetThingsCount(MyColor())) > countToStopResearchBestBridge) StopResearch();
    }
    MovementController().MoveToDestination(activeBridge->EndPoint());
}

void BridgeBotBuildBridgeAIState::PickBridge() {
    nextResearchBridgeTime = researchBridgeDelay;
    activeBridge = ActiveZone() ? FindBetterBridge(*ActiveZone(), MyColor(), BotPosition()) : nullptr;
}

// Runs both as the handler of OnThingRemoved and from Exit, so no subscription outlasts the state.
void BridgeBotBuildBridgeAIState::StopResearch() {
    researchBridge = false;
    BackPack().OnThingRemoved.Unsubscribe(this);
}

}  // namespace game

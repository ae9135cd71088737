#pragma once

#include "bridge_race/bots/bridge_bot_base_state.h"

namespace game {

/// Walks up the best of the island's bridges until the backpack is empty or the bridge is finished.
class BridgeBotBuildBridgeAIState : public BridgeBotBaseState {
public:
    static void Describe(Schema<BridgeBotBuildBridgeAIState>& schema);

    /// The last exit that has steps of that colour; else the one with the fewest of others', and then the nearest.
    static Ref<BridgeController> FindBetterBridge(const GroundItemZone& zone, const ThingConfig* color, Vec3 from);

    bool AbleEnter() const override;
    void Enter(Ref<GroundItemZone> zone) override;
    Ref<BridgeBotBaseState> NeedExitToNextState() override;
    void CustomUpdate(float deltaTime) override;
    void Exit() override;

private:
    void PickBridge();
    void StopResearch();

    float researchBridgeDelay = 0.5f;  ///< Game seconds between two choices, while it is on its way.
    float countToStopResearchBestBridge = 4;

    Ref<BridgeController> activeBridge;
    bool researchBridge = true;
    float nextResearchBridgeTime = 0;
};

}  // namespace game

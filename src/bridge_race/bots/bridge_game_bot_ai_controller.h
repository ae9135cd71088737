#pragma once

#include "bridge_race/bots/bridge_bot_ai_config.h"

namespace game {

class BridgeBotBaseState;
class BridgeController;
class GroundItemZone;
class InGameControllerBase;

/// Runs a bot racer's states, and gives it a sharper brain while the player is islands ahead.
class BridgeGameBotAIController : public Component {
public:
    /// The bot steers before its movement reads the input.
    static constexpr int kExecutionOrder = -10;

    static void Describe(Schema<BridgeGameBotAIController>& schema);

    const BridgeBotAIConfig* CurrentBrain() const { return currentBrain; }
    void SetDefaultBrain();
    /// Takes the catch-up brain when it has arrived on fewer islands than that.
    void SetDestinationZoneBrain(int zoneId);
    /// Goes back to its own brain when it has caught up.
    void UpdateMyZoneBrain();

    /// The island that the bridge leads to; empty after the last bridge.
    Ref<GroundItemZone> GetNextActiveZone(Ref<BridgeController> bridge) const;

private:
    static constexpr int kNoDestination = -1;

    void Validate() const override;
    void OnStart() override;
    void OnUpdate() override;
    int ActiveZoneId() const;

    int currentBrainId = 0;
    std::vector<const BridgeBotAIConfig*> botBrains;  ///< The last is the catch-up brain.
    std::vector<Ref<BridgeBotBaseState>> states;
    Ref<BridgeBotBaseState> activeState;

    const BridgeBotAIConfig* currentBrain = nullptr;
    Ref<InGameControllerBase> gameController;
    std::vector<Ref<GroundItemZone>> zones;
    int destinationZoneId = kNoDestination;
};

}  // namespace game

#pragma once

#include "bridge_race/islands/ground_item_zone.h"

namespace game {

class BridgeBotMovementController;
class BridgeGameBotAIController;

/// One phase of a bot's race. Content lists the states that may follow it, the preferred one first.
class BridgeBotBaseState : public Component {
public:
    static void Describe(Schema<BridgeBotBaseState>& schema);

    /// Binds this state, and all that can follow it, to the bot. Only the first call counts.
    void Initialize(BridgeGameBotAIController& controller);

    virtual bool AbleEnter() const = 0;
    virtual void Enter(Ref<GroundItemZone> zone) { activeZone = zone; }
    /// The state to switch to; empty to stay.
    virtual Ref<BridgeBotBaseState> NeedExitToNextState() = 0;
    virtual void CustomUpdate(float deltaTime) = 0;
    virtual void Exit() {}
    virtual void ChangeCurrentBrain() {}

    /// The island that it works on; empty after the last bridge.
    Ref<GroundItemZone> ActiveZone() const { return activeZone; }
    void SetActiveZone(Ref<GroundItemZone> zone) { activeZone = zone; }

protected:
    BridgeGameBotAIController& AiController() const { return *aiController; }
    BridgeBotMovementController& MovementController() const { return *movementController; }
    BackPackController& BackPack() const { return *backPack; }
    const ThingConfig* MyColor() const;
    Vec3 BotPosition() const;

    /// The first of the next states that can be entered.
    Ref<BridgeBotBaseState> FindActiveInNextStates() const;
    void PassActiveZoneOn() const;

private:
    std::vector<Ref<BridgeBotBaseState>> nextStates;

    Ref<BridgeGameBotAIController> aiController;
    Ref<BridgeBotMovementController> movementController;
    Ref<BackPackController> backPack;
    Ref<GroundItemZone> activeZone;
};

}  // namespace game

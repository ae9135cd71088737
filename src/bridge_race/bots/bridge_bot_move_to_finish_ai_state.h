#pragma once

#include "bridge_race/bots/bridge_bot_base_state.h"

namespace game {

class BridgeRaceFinishZone;

/// The run from the last bridge to the podium.
class BridgeBotMoveToFinishAIState : public BridgeBotBaseState {
public:
    bool AbleEnter() const override { return !ActiveZone(); }
    void Enter(Ref<GroundItemZone> zone) override;
    Ref<BridgeBotBaseState> NeedExitToNextState() override { return nullptr; }
    void CustomUpdate(float deltaTime) override;

private:
    Ref<BridgeRaceFinishZone> finishZone;
};

}  // namespace game

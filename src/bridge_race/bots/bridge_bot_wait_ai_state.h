#pragma once

#include "bridge_race/bots/bridge_bot_base_state.h"

namespace game {

/// A breather.
class BridgeBotWaitAIState : public BridgeBotBaseState {
public:
    static void Describe(Schema<BridgeBotWaitAIState>& schema);

    bool AbleEnter() const override { return true; }
    void Enter(Ref<GroundItemZone> zone) override;
    Ref<BridgeBotBaseState> NeedExitToNextState() override;
    void CustomUpdate(float deltaTime) override { exitTime -= deltaTime; }

private:
    Vec2 delay{2, 5};  ///< It lasts from x up to y + 1 game seconds.

    float exitTime = 0;
};

}  // namespace game

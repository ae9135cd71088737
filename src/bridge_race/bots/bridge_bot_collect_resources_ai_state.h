#pragma once

#include "bridge_race/bots/bridge_bot_base_state.h"

namespace game {

/// Gathers as many items as the brain asks for, or all that the island has.
class BridgeBotCollectResourcesAIState : public BridgeBotBaseState {
public:
    static void Describe(Schema<BridgeBotCollectResourcesAIState>& schema);

    bool AbleEnter() const override { return static_cast<bool>(ActiveZone()); }
    void Enter(Ref<GroundItemZone> zone) override;
    Ref<BridgeBotBaseState> NeedExitToNextState() override;
    void CustomUpdate(float deltaTime) override;
    void Exit() override;
    void ChangeCurrentBrain() override;

private:
    void PickDestination();
    void OnThingAdded(Thing& thing);

    float thingSearchDelay = 0.3f;  ///< Game seconds between two looks at whether its item is still there.

    Vec2 thingsCountToBridge{3, 7};
    float chanceToSmartPick = 0.3f;
    int currentCountToBridge = 0;
    float nextThingSearchDelay = 0;
    const GroundItemZone::PositionInfo* destinationThingInfo = nullptr;
};

}  // namespace game

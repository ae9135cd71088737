#pragma once

#include "characters/movement/path_follower.h"
#include "playtest/drivers/driver.h"

namespace game {
class BackPackController;
class BridgeController;
class GroundItemZone;
}  // namespace game

namespace playtest {

/// Races as an attentive player would: gathers the nearest bricks until they will do, then climbs. It takes no notice
/// of gates or rivals, and it needs a moment to choose each new goal.
class RaceDriver : public Driver {
public:
    void Play(Hands& hands) override;
    std::string Progress() const override;
    std::string Situation() const override;

private:
    void TellResult();
    Vec3 ChooseGoal(BackPackController& player);
    Vec3 ChooseGoalOnIsland(const BackPackController& player);

    Ref<GroundItemZone> island;
    Ref<BridgeController> bridge;  ///< While it is on its way to lay bricks.
    PathFollower path;
    float nextDecisionTime = 0;
    bool hasToldResult = false;
};

}  // namespace playtest

#include "playtest/drivers/walker.h"

#include "support/game/yard_test.h"

namespace playtest {
namespace {

using WalkerTest = game::YardTest;

// A way down a ladder ends at its foot, inside the ladder's volume, and the ladder takes only whoever walks onto it.
TEST_F(WalkerTest, ClimbsOutOfAPitRightAfterComingDownItsLadder) {
    PlayYard(R"({"name": "Pit", "template": "Mining/Pit", "position": [8, 0, 16], "VerticalMiningZoneSolid": {
        "levelsGenerationDatas": [{"FillRate": 0, "ThingsDatas": [{"ThingConfig": "Things/Block-Clay"}]}]}})");
    Movement().TeleportTo({8.5f, 0, 20});
    ASSERT_TRUE(SteerUntil(
        -kForward, [] { return Movement().IsClimbing(); }, 3));
    ASSERT_TRUE(SteerUntil(
        -kForward, [] { return !Movement().IsClimbing(); }, 5));
    ASSERT_NEAR(PlayerPosition().y, -3, 0.01f);

    Walker walker(Player().GetComponent<PlayerMovement>());
    Hands hands;
    const Vec3 rim(8.5f, 0, 22);
    for (float seconds = 0; Distance(PlayerPosition(), rim) > 1; seconds += frameSeconds) {
        ASSERT_LT(seconds, 10) << "at " << PlayerPosition().y << ", " << PlayerPosition().z;
        walker.WalkTo(rim, hands);
        Step();
    }
}

}  // namespace
}  // namespace playtest

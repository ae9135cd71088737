/*
 * Drives the player along one route at a time through the levels Canyon1 and Frost1: a pit, a
 * ladder, a pair of gates, a boat trip and a fall. Every test runs twice, on foot and with the
 * riding aspect, and opens with Begin, because the level must be entered before the player's
 * aspects can be reached. After that a test places the player, steers, and judges the arrival by
 * height, landscape zone or a nearby point on the nav mesh.
 */
#include "characters/aspects/character_aspects_controller.h"
#include "characters/boat/boat_controller.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "support/game/yard_test.h"
#include "world/landscape/stairs.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

/// The ways across the shipped levels, on foot and on the pig.
class GettingAboutTest : public YardTest, public testing::WithParamInterface<bool> {
protected:
    void Begin(std::string_view level) {
        Enter(level);
        if (GetParam()) CharacterAspectsController::OfPlayer()->AddAspect(AspectType::RidingAnimal);
    }
};

TEST_P(GettingAboutTest, DigsDownIntoThePitAndClimbsOut) {
    Begin("Canyon1");
    const Vec3 ladder = FindObject("Clay pit")->GetComponentInChildren<Stairs>()->Object().Position();
    // The remainders by 3 and by 2 visit six different spots in six rounds, from (-1, -1), (0.5,
    // 1) and (2, -1) on to (2, 1), and then repeat until the player has sunk to -1.9. The limit of
    // 100 turns a pit that never gives way into a failure instead of an endless loop.
    for (int spot = 0; PlayerPosition().y > -1.9f; ++spot) {
        ASSERT_LT(spot, 100);
        BackPack().DestroyAll();
        StandAt("Clay pit", {spot % 3 * 1.5f - 1, 0, spot % 2 * 2 - 1});
    }
    // The direction is worked out afresh in each round because the player moves. Nothing else here
    // advances the game, so the loop relies on Steer to do so.
    for (int frame = 0; !Movement().IsClimbing(); ++frame) {
        ASSERT_LT(frame, 600);
        Steer(ladder - PlayerPosition());
    }
    ASSERT_TRUE(SteerUntil(
        kForward, [&] { return PlayerPosition().z > ladder.z + 1; }, 3));
    EXPECT_NEAR(PlayerPosition().y, 0, 0.01f);
}

TEST_P(GettingAboutTest, ClimbsTheMesaOnceItsLadderIsBuilt) {
    Begin("Canyon1");
    Build("MesaLadder");
    StandAt("MesaLadder");
    // Height alone would already hold near the top of the ladder, so the player must also have
    // stopped climbing and be standing on ground.
    ASSERT_TRUE(SteerUntil(
        kForward,
        [] {
            return PlayerPosition().y > 2.9f && !Movement().IsClimbing() &&
                   Movement().CharacterController().IsGrounded();
        },
        3));
    EXPECT_EQ(LandscapeZoneOf(Player()), LandscapeZoneOf(*FindObject("Gold vein")));
    ASSERT_TRUE(SteerUntil(
        -kForward, [] { return PlayerPosition().z < 14; }, 3));
    StepSeconds(0.5f);
    EXPECT_EQ(LandscapeZoneOf(Player()), nullptr);
}

TEST_P(GettingAboutTest, GoesThroughTheGateAndBack) {
    Begin("Frost1");
    Build("AuroraGate");
    StandAt("AuroraGate", {0, 0, -3});
    ASSERT_TRUE(SteerUntil(
        kForward, [] { return LandscapeZoneOf(Player()) != nullptr; }, 3));
    const auto isHome = [] { return LandscapeZoneOf(Player()) == nullptr; };
    // The player has just arrived and keeps walking the same way, which would expose a gate that
    // sends arrivals home again.
    EXPECT_FALSE(SteerUntil(kForward, isHome, 1)) << "walking on must not lead straight back";
    StandAt("HomeGate", {0, 0, -3});
    ASSERT_TRUE(SteerUntil(kForward, isHome, 3));
    StepSeconds(1);
    EXPECT_TRUE(NavMesh::SamplePosition(PlayerPosition(), 0.2f));
}

TEST_P(GettingAboutTest, SailsToTheIsletAndHome) {
    Begin("Frost1");
    Build("Boatyard");
    const Vec3 mooring = FindComponent<BoatController>()->Object().Position();
    Movement().TeleportTo(NavMesh::SamplePosition(mooring, 5).value());
    // The first heading sails out and the second sails home. Holding the heading keeps the player
    // aboard for the full 8 seconds, and landing follows once it is let go.
    for (Vec3 heading : {-kRight, kRight}) {
        StepSeconds(1);
        const Vec3 start = PlayerPosition();
        Press("Board");
        Steer(heading);
        StepSeconds(8);
        ASSERT_TRUE(Movement().OnBoat());
        LetGo();
        StepSeconds(1);
        ASSERT_FALSE(Movement().OnBoat()) << PlayerPosition().x;
        EXPECT_GT(Distance(PlayerPosition(), start), 6);
        EXPECT_TRUE(NavMesh::SamplePosition(PlayerPosition(), 0.7f));
    }
}

TEST_P(GettingAboutTest, IsPutBackAshoreAfterAFallOffTheCanyon) {
    Begin("Canyon1");
    Movement().TeleportTo({0, 0, -40});
    // Two waits are needed: the fall has to be seen below -5 first, or the second condition could
    // be met before the player had dropped at all.
    ASSERT_TRUE(StepUntil([] { return PlayerPosition().y < -5; }, 5));
    ASSERT_TRUE(StepUntil([] { return PlayerPosition().y > -1 && Movement().CharacterController().IsGrounded(); }, 5));
    EXPECT_TRUE(NavMesh::SamplePosition(PlayerPosition(), 0.7f));
}

INSTANTIATE_TEST_SUITE_P(Shipped, GettingAboutTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnThePig" : "OnFoot"; });

}  // namespace
}  // namespace game

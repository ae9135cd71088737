/*
 * Checks how stairs, pits and teleports move the player and which landscape zone it belongs to
 * afterwards. The stairs tests repeat at 20, 60 and 120 frames per second, while the others use
 * the default frame time. PlayYard comes first in each test, then the player is teleported near
 * the thing under test and steered. A null zone stands for the home ground, and a climb onto the
 * mesa or a teleport changes the zone while a climb out of a pit does not.
 */
#include "characters/movement/unit_movement_states_controller.h"
#include "engine/render/scene_look.h"
#include "interface/panels/fade_ui.h"
#include "support/game/yard_test.h"
#include "world/landscape/landscape_zones_anchor_searcher.h"

namespace game {
namespace {

// The tests compare this pointer with the player's current zone, so they depend on repeated loads
// of one name giving the same object.
const LandscapeZoneConfig* Zone(std::string_view name) {
    return Assets::Load<LandscapeZoneConfig>(fmt::format("Landscape/{}", name));
}

class StairsTest : public YardTest, public testing::WithParamInterface<int> {
protected:
    StairsTest() { frameSeconds = 1.0f / GetParam(); }
};

TEST_P(StairsTest, ThePlayerClimbsOntoTheMesaAndBackChangingZones) {
    PlayYard();
    Movement().TeleportTo({23.2f, 0, 13});
    ASSERT_TRUE(SteerUntil(kForward, [&] { return PlayerPosition().y > 1.5f; }));
    // Stopped halfway up with no steering, the player must hang still. The comparison is exact, so
    // even a slow slide down the ladder fails.
    const Vec3 hanging = PlayerPosition();
    StepSeconds(1);
    EXPECT_EQ(PlayerPosition(), hanging);

    ASSERT_TRUE(SteerUntil(
        kForward, [&] { return PlayerPosition().z > 18; }, 2));
    EXPECT_NEAR(PlayerPosition().y, 3, 0.01f);
    EXPECT_EQ(LandscapeZoneOf(Player()), Zone("Mesa"));

    // Walking back off the edge has to catch the ladder. Without this check a plain drop to the
    // ground would satisfy the height test below.
    ASSERT_TRUE(SteerUntil(
        -kForward, [&] { return Movement().IsClimbing(); }, 2));
    ASSERT_TRUE(SteerUntil(
        -kForward, [&] { return PlayerPosition().z < 14; }, 2));
    EXPECT_NEAR(PlayerPosition().y, 0, 0.01f);
    EXPECT_EQ(LandscapeZoneOf(Player()), nullptr);
}

TEST_P(StairsTest, ThePlayerClimbsOutOfAPitWithoutChangingZone) {
    PlayYard(R"({"name": "Pit", "template": "Mining/Pit", "position": [8, 0, 16], "VerticalMiningZoneSolid": {
        "levelsGenerationDatas": [{"FillRate": 0, "ThingsDatas": [{"ThingConfig": "Things/Block-Clay"}]}]}})");
    // The zone is set by hand to one that is neither null nor the mesa's, so a climb that cleared
    // or replaced it would show.
    Player().GetComponent<LandscapeZoneObjectBase>()->SetCurrentLandscapeZone(Zone("Isle"));
    Movement().TeleportTo({8.5f, 0, 15});
    StepSeconds(1);
    ASSERT_NEAR(PlayerPosition().y, -3, 0.01f);
    ASSERT_TRUE(SteerUntil(
        kForward, [&] { return PlayerPosition().z > 19; }, 3));
    EXPECT_EQ(LandscapeZoneOf(Player()), Zone("Isle"));
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, StairsTest, testing::Values(20, 60, 120));

using LandscapeTest = YardTest;

TEST_F(LandscapeTest, AUnitThatMayNotClimbWaitsAtTheStairs) {
    PlayYard();
    const auto states = Player().GetComponent<UnitMovementStatesController>();
    states->SetAllowStairsClimbState(false);
    Movement().TeleportTo({23, 0, 14});
    EXPECT_FALSE(SteerUntil(
        kForward, [&] { return states->IsClimb(); }, 1));
    // One frame after permission is granted has to be enough for the climb to begin.
    states->SetAllowStairsClimbState(true);
    Step();
    EXPECT_TRUE(states->IsClimb());
}

TEST_F(LandscapeTest, TeleportsCarryThePlayerBehindAFadeAndSwitchTheLook) {
    PlayYard();
    const LandscapeZonesAnchorSearcher guide;
    const Ref<SceneObject> target = FindObject("Boat");
    const SceneLook& look = SceneLook::Current();
    const float homeFog = look.fogEnd;
    // The guide points at the gate when the zone asked for lies behind it, and at the target
    // itself for the mesa. After the teleport the same question about the isle gives the target,
    // and asking for the null zone gives the gate back.
    EXPECT_EQ(guide.GetClosestTransformToPlayer(target, Zone("Isle")), FindObject("Way out")->FindChild("Built/Gate"));
    EXPECT_EQ(guide.GetClosestTransformToPlayer(target, Zone("Mesa")), target);

    Movement().TeleportTo({24, 0, 4});
    // Input is locked before the player is moved: it is still left of x = 30 here and reaches x =
    // 43.4 within the next 1.5 seconds.
    ASSERT_TRUE(SteerUntil(kForward, [&] { return Movement().DisableInput(); }));
    EXPECT_LT(PlayerPosition().x, 30);
    StepSeconds(1.5f);
    EXPECT_LT(Distance(PlayerPosition(), Vec3(43.4f, 0, 11.8f)), 0.01f);
    EXPECT_EQ(look.sky, Assets::Load<Sky>("Skies/Aurora"));
    EXPECT_EQ(look.fogEnd, 60);
    EXPECT_EQ(guide.GetClosestTransformToPlayer(target, Zone("Isle")), target);
    EXPECT_EQ(guide.GetClosestTransformToPlayer(target, nullptr), FindObject("Way back")->FindChild("Built/Gate"));

    // On the way back an ad ends, which takes the fader away.
    ASSERT_TRUE(SteerUntil({2, 0, 1}, [&] { return Movement().DisableInput(); }));
    Game::FadeUI().Deactivate();
    // The teleport must finish without the fader, and it must also give the input back, or the
    // player would be stuck at home.
    ASSERT_TRUE(StepUntil([&] { return PlayerPosition().x < 30 && !Movement().DisableInput(); }));
    EXPECT_EQ(LandscapeZoneOf(Player()), nullptr);
    EXPECT_EQ(look.fogEnd, homeFog);
}

}  // namespace
}  // namespace game

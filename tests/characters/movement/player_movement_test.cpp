/*
 * Exercises the player's walking, pushing, falling, footprints and sailing in the test yard,
 * together with one computer-driven walker. Steering goes in as a direction, and the results are
 * read from the velocity, the position, the animator and the particle system. Remote settings and
 * content files are written before Restart, so that the yard is built with them. The boat tests
 * share Board, which leaves the player afloat and needs PlayYard to have run.
 */
#include "characters/animation/character_animator_controller.h"
#include "characters/boat/boat_controller.h"
#include "characters/movement/ai_movement_controller.h"
#include "characters/movement/joystick_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "support/game/yard_test.h"

namespace game {
namespace {

using PlayerMovementTest = YardTest;

TEST_F(PlayerMovementTest, WalksAtFullSpeedWhileTheJoystickIsAvailable) {
    PlayYard();
    Steer({-1, 0, 1});
    StepSeconds(0.5f);
    // The direction is normalized before the speed is applied, so a diagonal is no faster: about
    // -3.54 and 3.54 on the two axes, which makes 5 in length.
    EXPECT_NEAR(Distance(Movement().Velocity(), Normalized(Vec3(-1, 0, 1)) * 5.0f), 0, 0.01f);
    EXPECT_NEAR(Angle(Player().Forward(), Vec3(-1, 0, 1)), 0, 0.1f);
    EXPECT_NEAR(Player().GetComponent<CharacterAnimatorController>()->SelfAnimator()->GetFloat("Speed"), 5, 0.01f);

    FindComponent<JoystickController>()->SetJoystickAvailable(false);
    Steer(kRight);
    EXPECT_FALSE(Movement().HasInput());
    // No frame is stepped on purpose here, so input that was cut off must not leave the earlier
    // walking speed behind.
    EXPECT_EQ(Movement().Velocity(), kZero);
}

TEST_F(PlayerMovementTest, IsPushedButNotSteeredWhileInputIsDisabled) {
    PlayYard();
    Movement().SetDisableInput(true);
    Movement().SetAdditionalForce({2, 0, 0});
    Steer(kForward);
    // The velocity equals the push alone, with nothing added from the forward steering, and the
    // sideways push does not turn the player.
    EXPECT_NEAR(Distance(Movement().Velocity(), Vec3(2, 0, 0)), 0, 0.01f);
    EXPECT_EQ(Player().Forward(), kForward);
}

TEST_F(PlayerMovementTest, StaysAshoreAndIsRescuedFromAFall) {
    PlayYard();
    EXPECT_FALSE(SteerUntil(
        -kForward, [&] { return PlayerPosition().z < 0.3f; }, 2));

    Movement().TeleportTo({15, 0, -9});
    ASSERT_TRUE(StepUntil([&] { return PlayerPosition().y < -5; }));
    ASSERT_TRUE(StepUntil([&] { return Movement().CharacterController().IsGrounded(); }, 3));
    // The rescue keeps x at 15 and brings the player from z = -9 to the edge of the shore near z =
    // 0.5.
    EXPECT_LT(Distance(PlayerPosition(), Vec3(15, 0, 0.5f)), 0.3f);
}

TEST_F(PlayerMovementTest, LeavesFootprintsOnlyWhenTheRemoteSwitchSaysSo) {
    PlayYard();
    EXPECT_FALSE(Player().GetComponentInChildren<ParticleSystem>());
    SetRemote("abInfo", R"({"useStepsFX": true})");
    Restart();
    PlayYard();
    // Looked up after the restart, because the yard and its player have been built anew.
    const auto prints = Player().GetComponentInChildren<ParticleSystem>();
    EXPECT_TRUE(SteerUntil(
        kForward, [&] { return prints->ParticleCount() >= 3; }, 2));
}

TEST_F(PlayerMovementTest, WalksWithoutFootprintsWhenTheirTemplateIsBroken) {
    WriteContent("templates/Effects/Footprint.json", R"({"ParticleSystem": {"duration": 0}})");
    SetRemote("abInfo", R"({"useStepsFX": true})");
    Restart();
    PlayYard();
    const Vec3 start = Player().Position();
    StepSeconds(0.1f);
    EXPECT_TRUE(SteerUntil(
        kForward, [&] { return Distance(Player().Position(), start) > 2; }, 2));
    EXPECT_FALSE(Player().GetComponentInChildren<ParticleSystem>());
    // The broken template is reported a single time, and the walk above goes on without the
    // effect.
    EXPECT_EQ(ExpectError("templates/Effects/Footprint.json:1"), 1);
}

TEST_F(PlayerMovementTest, AnAiUnitWalksRoundTheHoleAndStaysPutForAPointAtInfinity) {
    PlayYard(R"({"template": "Characters/Walker", "position": [3, 0, 16], "AINavmeshMovementController": {}})");
    const auto walker = FindComponent<AIMovementController>();
    const Vec3 goal(14, 0, 16);
    walker->SetDestinationPoint(goal);
    StepSeconds(6);
    const Vec3 end = walker->Object().Position();
    EXPECT_LT(Distance(end, goal), 0.33f);
    // An infinite destination can't be reached or sampled, so the walker must keep exactly the
    // position where it stopped, and its coordinates must stay finite.
    walker->SetDestinationPoint(Vec3(INFINITY));
    StepSeconds(1);
    EXPECT_EQ(walker->Object().Position(), end);
}

class BoatTest : public YardTest {
protected:
    void Board() {
        Movement().TeleportTo({29, 0, 3});
        // The wait gives the Board button time to appear beside the boat, since it isn't there
        // when the yard starts. The second wait lets the boarding finish.
        StepSeconds(0.7f);
        Press("Board");
        StepSeconds(0.5f);
        ASSERT_TRUE(Movement().OnBoat());
    }
};

TEST_F(BoatTest, SailsToTheIsleAndLandsOnlyWhenLetGoNearItsShore) {
    PlayYard();
    EXPECT_FALSE(FindButton("Board"));
    Board();
    EXPECT_NEAR(PlayerPosition().y, -0.6f, 0.01f);

    // This ends past x = 33.5, still far from the landing point at 40.4, so releasing the stick
    // there stops the boat but keeps the player aboard.
    ASSERT_TRUE(SteerUntil(kRight, [&] { return PlayerPosition().x > 33.5f; }));
    StepSeconds(0.6f);
    EXPECT_TRUE(Movement().OnBoat()) << "let go in open water";
    EXPECT_EQ(Movement().Velocity(), kZero);

    // Reaching the shore is not enough to land: the player stays aboard for as long as the heading
    // is held, and steps off after LetGo.
    Steer(kRight);
    StepSeconds(2);
    EXPECT_TRUE(Movement().OnBoat()) << "still held against the shore";
    LetGo();
    StepSeconds(0.7f);
    EXPECT_FALSE(Movement().OnBoat());
    EXPECT_LT(Distance(PlayerPosition(), Vec3(40.4f, 0, 3)), 0.1f);
    EXPECT_TRUE(FindButton("Board"));
    EXPECT_TRUE(SteerUntil(kRight, [&] { return PlayerPosition().x > 46; }));
    // The button was offered right after landing because the boat lies close by. Walking beyond x
    // = 46 has to withdraw it.
    StepSeconds(0.7f);
    EXPECT_FALSE(FindButton("Board"));
}

TEST_F(BoatTest, APigWaitsBeneathTheBoatAndTheWalkResumesAfterBoth) {
    PlayYard();
    CharacterAnimatorController& look = *Player().GetComponent<CharacterAnimatorController>();
    const Ref<Animator> own = look.SelfAnimator();
    Board();
    // The pig is added while the boat is active. It is remembered but doesn't become the active
    // module, and adding it a second time just logs an error.
    look.SetMountedState(CharacterAnimatorType::PigMounted);
    look.SetMountedState(CharacterAnimatorType::PigMounted);
    ExpectError("Set already setted mounted type PigMounted");
    EXPECT_EQ(look.ActiveModule()->AnimatorType(), CharacterAnimatorType::BoatMounted);

    FindComponent<BoatController>()->Unmount({28, 0, 3});
    EXPECT_EQ(look.ActiveModule()->AnimatorType(), CharacterAnimatorType::PigMounted);
    // The character's own animator is kept and placed under the active mount's object, so the
    // rider moves with the mount.
    EXPECT_TRUE(own->Object().IsActive() && own->Object().IsWithin(look.ActiveModule()->Object()));

    // The first removal ends the last mount. The second finds nothing to remove and logs an error
    // without disturbing the return to walking.
    look.RemoveMountedState(CharacterAnimatorType::PigMounted);
    look.RemoveMountedState(CharacterAnimatorType::PigMounted);
    ExpectError("Can't find module PigMounted");
    StepSeconds(0.4f);
    EXPECT_EQ(look.SelfAnimator(), own);
    EXPECT_TRUE(own->IsActiveAndEnabled());
    EXPECT_EQ(own->Object().Position(), PlayerPosition());
}

}  // namespace
}  // namespace game

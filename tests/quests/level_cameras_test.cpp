/*
 * Tests which virtual camera is live and how it moves: the remote offset, camera zones, the intro,
 * the finish shot and the orbit camera. Most tests enter a quest yard level and ask the camera
 * director or read the angles of a named rig, while the orbit test loads a scene of its own.
 */
#include "characters/cameras/rotation_camera.h"
#include "engine/animation/sequence_player.h"
#include "engine/camera/camera_director.h"
#include "engine/core/screen.h"
#include "engine/storage/prefs.h"
#include "foundation/levels/in_game_controller.h"
#include "quest_yard.h"

namespace game {

namespace {

class LevelCamerasTest : public QuestYard {
protected:
    static VirtualCamera& Live() { return *FindComponent<CameraDirector>()->Live(); }
    static Vec3 AnglesOf(std::string_view name) { return EulerAngles(FindObject(name)->Rotation()); }
};

TEST_F(LevelCamerasTest, TheRemoteOffsetMovesThePlayersCameraUnlessSwitchedOff) {
    SetRemote("cameraData", R"({"followOffsetY": 30, "followOffsetZ": -5})");
    Enter();
    EXPECT_EQ(Live().FollowOffset(), Vec3(0, 30, -5));
    // The first data leaves the switch out and is still applied, so only an explicit false turns
    // the offset off.
    SetRemote("cameraData", R"({"useRemoteCamera": false, "followOffsetY": 30})");
    Restart();
    Enter();
    EXPECT_NE(Live().FollowOffset().y, 30);
}

TEST_F(LevelCamerasTest, AZoneTakesOverWhileThePlayerIsInside) {
    Enter(ShippedFactories() + R"(, {"name": "Zone", "BoxCollider": {"isTrigger": true, "size": 4}, "VirtualCamera": {},
                                    "CameraZone": {"camera": ".", "triggerCollider": "."}})");
    Step(5);
    EXPECT_EQ(Live().Object().Name(), "Zone");
    // Lifting the zone 50 units takes its 4 unit box off the player, who does not have to move.
    FindObject("Zone")->SetPosition({0, 50, 0});
    Step(5);
    EXPECT_EQ(Live().Object().Name(), "PlayerCamera");
}

TEST_F(LevelCamerasTest, AnIntroCutShortPlaysAgain) {
    guide = "Level/FirstGuide";
    Enter();
    // Stopping the sequence lets the game go on, but the intro is not stored as seen, so it will
    // play again.
    FindObject("FirstTutorial")->GetComponent<SequencePlayer>()->Stop();
    Step(2);
    EXPECT_EQ(FindComponent<InGameController>()->GameState(), GameState::InGame);
    EXPECT_FALSE(Prefs::HasKey("PP_Intr"));
}

TEST_F(LevelCamerasTest, TheFinishShotCirclesAndRestsAfterATouch) {
    Enter();
    const float start = AnglesOf("FinishRig").y;
    FindComponent<InGameController>()->FinishLevel();
    Step(20);
    EXPECT_EQ(Live().Object().Name(), "FinishCamera");
    // The rig turns 0.15 degrees a frame, 3 degrees in 20 frames; DeltaAngle keeps this right
    // across 360.
    EXPECT_NEAR(DeltaAngle(start, AnglesOf("FinishRig").y), 20 * 0.15f, 0.01f);

    Drag({270, 900}, {270, 100});
    Lift();
    EXPECT_NEAR(AnglesOf("SiteGroup").x, 70, 0.01f);
    const float held = AnglesOf("FinishRig").y;
    // The rig still rests 1.8 seconds after the touch and has turned by more than a degree one
    // second later, so the pause ends in between.
    StepSeconds(1.8f);
    EXPECT_EQ(AnglesOf("FinishRig").y, held);
    StepSeconds(1);
    EXPECT_GT(DeltaAngle(held, AnglesOf("FinishRig").y), 1);
}

TEST_F(LevelCamerasTest, TheOrbitCameraFollowsADragThatStartsInsideItsFrame) {
    Screen::SetSize({500, 1000});
    LoadScene("SmallVisuals");
    const auto orbit = FindComponent<RotationCamera>();
    // Both drags cover 250 pixels, but this one starts at x = 10, outside the frame, and is
    // ignored. The one from x = 100 takes the camera a quarter turn around the origin, from (0, 0,
    // -10) to (-10, 0, 0).
    Drag({10, 500}, {260, 500});
    Lift();
    EXPECT_EQ(orbit->Object().Position(), Vec3(0, 0, -10));
    Drag({100, 500}, {350, 500});
    Lift();
    EXPECT_LT(Distance(orbit->Object().Position(), Vec3(-10, 0, 0)), 0.01f);

    orbit->RotateToStartPosition();
    StepSeconds(1.1f);
    EXPECT_LT(Distance(orbit->Object().Position(), Vec3(0, 0, -10)), 0.05f);
}

}  // namespace

}  // namespace game

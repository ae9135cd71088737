/*
 * Checks how the director moves the real camera between virtual ones, follows a target and frames
 * a group. The camera is spawned at boot, so a restart provides a new one. Tests read its
 * position, field of view or screen points after stepping frames.
 */
#include "engine/camera/camera_director.h"
#include "engine/camera/target_group.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

class VirtualCameraTest : public RuntimeTest {
protected:
    void OnBoot() override { camera = Spawn<Camera>(R"({"Camera": {}, "CameraDirector": {}})"); }
    Vec3 Position() const { return camera->Object().Position(); }

    Ref<Camera> camera;
};

TEST_F(VirtualCameraTest, CutsToTheFirstCameraAndBlendsWithoutAJumpEvenWhenInterrupted) {
    Spawn(R"({"position": [10, 0, 0], "VirtualCamera": {"fieldOfView": 30, "blendTime": 1}})");
    const auto far = Spawn<VirtualCamera>(
        R"({"position": [20, 0, 0], "VirtualCamera": {"priority": 0, "fieldOfView": 50, "blendTime": 1}})");
    Step();
    EXPECT_EQ(Position().x, 10);

    far->SetPriority(20);
    // Thirty frames are half of the one-second blend, so both position and field of view lie
    // midway.
    Step(30);
    EXPECT_NEAR(Position().x, 15, 0.01f);
    EXPECT_NEAR(camera->FieldOfView(), 40, 0.01f);

    Destroy(far->Object());
    // The way back starts from the blended position near 15, not from the destroyed camera's 20.
    Step(2);
    EXPECT_NEAR(Position().x, 15, 0.4f);
    Step(60);
    EXPECT_EQ(Position().x, 10);
}

TEST_F(VirtualCameraTest, DampingIsTheSameAtAnyFrameRate) {
    for (const int fps : {20, 120}) {
        Restart();
        frameSeconds = 1.0f / static_cast<float>(fps);
        SceneObject& hero = SceneObject::Create("Hero");
        Spawn<VirtualCamera>(R"({"VirtualCamera": {"followOffset": [1, 5, -5], "followDamping": 1}})")->SetFollow(hero);
        Step();
        EXPECT_NEAR(Position().x, 1, 1e-4f);
        hero.SetPosition({10, 0, 0});
        // The first frame placed the camera without damping. Half a second after the hero's jump
        // it has covered 9 of the 10 units from 1 to 11, at either frame rate.
        Step(fps / 2);
        EXPECT_NEAR(Position().x, 10, 0.01f) << fps;
    }
}

TEST_F(VirtualCameraTest, BacksAwayUntilAGroupJustFits) {
    Screen::SetSize({540, 960});
    const auto group = Spawn<TargetGroup>(R"({"children": [
        {"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [40, 0, 0]}, {"name": "C", "position": [900, 0, 0]},
        {"name": "Group", "TargetGroup": {"members": [{"target": "A"}, {"target": "B"}, {"target": "C", "weight": 0}]}},
        {"VirtualCamera": {"follow": "Group", "lookAt": "Group", "followOffset": [0, 1, -1]}}]})");
    Step();
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 10, 10);
    EXPECT_NEAR(camera->WorldToScreenPoint({40, 0, 0}).x, 530, 10);
    // The sphere spans 0 to 40, so its radius is 20: the member at 900 has weight 0 and doesn't
    // count. The follow offset is far too short to show both ends, so the camera must back away
    // until they sit near the edges of the 540-pixel width.
    EXPECT_NEAR(group->BoundingSphere().radius, 20, 1e-3f);
}

}  // namespace
}  // namespace engine

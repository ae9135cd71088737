/*
 * Tests what the renderer gathers for a camera: projection, batches, shadow placement, visibility
 * hooks and particles. A test spawns objects from JSON, may step the runtime, then builds a frame
 * and reads the camera's picture from it. OnBoot sets a small screen and the shared camera first,
 * and the expected screen points rest on both.
 */
#include "engine/render/frame/frame.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

class FrameTest : public RuntimeTest {
protected:
    void OnBoot() override {
        Screen::SetSize({540, 960});
        camera = Spawn<Camera>(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {}})");
    }

    // Builds the frame anew at each call, so a change made between two calls shows in the second.
    // It throws when no camera gave a picture.
    const CameraPicture& Picture() { return Rendering().BuildFrame().pictures.at(0); }

    static std::vector<size_t> BatchSizes(const BatchList& list) {
        std::vector<size_t> sizes;
        for (const MeshBatch& batch : list.Batches()) sizes.push_back(batch.instances.size());
        return sizes;
    }

    Ref<Camera> camera;
};

using testing::ElementsAre;

TEST_F(FrameTest, ScreenPointsAndRaysAgreeForBothLenses) {
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        // The camera stands 10 above and 10 behind the origin and looks down by 45 degrees, so the
        // origin lies on its axis: the middle of 540 x 960, at depth sqrt(100 + 100).
        EXPECT_LT(Distance(camera->WorldToScreenPoint(kZero), Vec3(270, 480, std::sqrt(200.0f))), 0.01f);

        const Vec3 point(2, 0, 3);
        const Vec2 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, 270);
        EXPECT_GT(onScreen.y, 480);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The point was chosen at height 0, so following the ray down to that level must give it
        // back.
        EXPECT_LT(Distance(ray.At(ray.DistanceToLevel(0).value()), point), 0.001f);
    }
}

TEST_F(FrameTest, ATallerPhoneSeesJustAsWide) {
    // Kept as a share of the width, because the pixel counts differ: 540 against 1080. The shape
    // changes too, from 0.5625 wide per unit of height to 0.45.
    const float share = camera->WorldToScreenPoint(kRight).x / 540;
    Screen::SetSize({1080, 2400});
    EXPECT_NEAR(camera->WorldToScreenPoint(kRight).x / 1080, share, 1e-5f);
}

TEST_F(FrameTest, CopiesShareABatchAndOnlyWhatMattersIsKept) {
    SceneObject& things = Spawn(R"({"children": [
        {"MeshRenderer": {"model": "Cube"}, "at": [[0, 0, 0], [1, 0, 0], [200, 0, 0]]},
        {"name": "Red", "MeshRenderer": {"model": "Cube", "color": "red", "castShadows": false}},
        {"MeshRenderer": {"model": "Cube", "color": ["red", 0.5]}},
        {"name": "Out of sight, toward the sun", "position": [-14, 18, -7], "MeshRenderer": {"model": "Ball"}}]})");

    // The copies at 0 and 1 and the red cube share one batch, so colour does not split it. The
    // copy at 200 is out of view, and the half-clear cube goes to the translucent list.
    EXPECT_THAT(BatchSizes(Picture().opaque), ElementsAre(3));
    EXPECT_THAT(BatchSizes(Picture().translucent), ElementsAre(1));
    // Two plain cubes and the ball. The red cube has its shadow turned off, and the ball counts
    // though the camera does not see it, as its shadow may fall into view.
    EXPECT_THAT(BatchSizes(Picture().casters), ElementsAre(2, 1));

    things.FindChild("Red")->SetActive(false);
    Rendering().SetQualityLevel(0);
    EXPECT_THAT(BatchSizes(Picture().opaque), ElementsAre(2));
    EXPECT_FALSE(Picture().shadows);
}

TEST_F(FrameTest, ShadowsKeepStillWhileTheCameraTravels) {
    const auto texelOfOrigin = [&] {
        const float mapSize = float(Rendering().BuildFrame().quality.shadowMapSize);
        // Column 3 of the matrix is where the world origin lands. Clip space runs from -1 to 1
        // over the map, so half of it times the map size is a distance in texels.
        return Vec2(Picture().shadows->worldToClip[3]) * 0.5f * mapSize;
    };
    const Vec2 before = texelOfOrigin();
    camera->Object().SetPosition(camera->Object().Position() + Vec3(0.777f, 0, 0.313f));
    const Vec2 moved = texelOfOrigin() - before;
    // Without a move of more than a texel, the whole-number check below would also pass for a map
    // that had not moved.
    EXPECT_GT(Length(moved), 1);
    EXPECT_LT(Distance(moved, glm::round(moved)), 0.01f);
}

TEST_F(FrameTest, AnObjectHearsWhenItComesIntoView) {
    struct Watcher : Component {
        void OnBecameVisible() override { heard += '+'; }
        void OnBecameInvisible() override { heard += '-'; }
        std::string heard;
    };
    // The notifier sits on the parent and the mesh on its child, so the parent must hear about
    // what its children show.
    SceneObject& object = Spawn(R"({"position": [50, 0, 0], "VisibilityNotifier": {},
                                    "children": [{"MeshRenderer": {"model": "Cube"}}]})");
    const Watcher& watcher = object.AddComponent<Watcher>();
    // 50 is out of view, while 0 and 1 are in it. Starting outside reports nothing, 0 gives +, 1
    // changes nothing, 50 gives - and the last 0 gives + again.
    for (const float x : {50, 0, 1, 50, 0}) {
        object.SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(watcher.heard, "+-+");
}

TEST_F(FrameTest, AnEffectIsAliveUntilTheLastParticleOfItsChildrenDies) {
    const Ref<ParticleSystem> effect = Spawn<ParticleSystem>(R"({
        "ParticleSystem": {"duration": 0.1, "burst": 5, "lifetime": 0.2, "speed": 1},
        "children": [{"ParticleSystem": {"duration": 0.1, "burst": 2, "lifetime": 1, "speed": 1}}]})");
    Step(2);
    // The bursts of 5 and 2 are drawn as one batch.
    EXPECT_THAT(BatchSizes(Picture().opaque), ElementsAre(7));
    // The parent's particles live 0.2 seconds and the child's a full second, so here just the
    // child keeps the effect alive. The next 0.6 seconds outlast it too.
    StepSeconds(0.5f);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_TRUE(effect->IsAlive());
    StepSeconds(0.6f);
    EXPECT_FALSE(effect->IsAlive());

    effect->Object().SetActive(false);
    effect->Object().SetActive(true);
    Step();
    EXPECT_EQ(effect->ParticleCount(), 5) << "a pooled effect plays again";
}

TEST_F(FrameTest, ALoopEmitsAtItsRateWhileEmissionIsOn) {
    const Ref<ParticleSystem> smoke =
        Spawn<ParticleSystem>(R"({"ParticleSystem": {"loop": true, "rate": 10, "lifetime": 2}})");
    StepSeconds(5);
    // At 10 a second and 2 seconds of life the count levels off at 20. Five seconds are enough to
    // get there.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    smoke->SetEmissionEnabled(false);
    // Slightly longer than one lifetime, so the last particle emitted is gone as well. A loop
    // still counts as playing while it emits nothing.
    StepSeconds(2.1f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
    EXPECT_TRUE(smoke->IsPlaying());
}

}  // namespace
}  // namespace engine

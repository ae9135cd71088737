/*
 * Renders one scene with the real renderer into an offscreen display and checks the colours of
 * chosen pixels. World points are projected through the main camera to find their pixels, while
 * overlay probes use screen pixels directly. The same probes run at each quality level, after
 * which the test checks fog and then the number of draw calls for many equal cubes. The overlay is
 * a local object that the renderer only points to, so it is detached at the end.
 */
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/scene_look.h"
#include "engine/render/texture.h"
#include "platform/display.h"
#include "support/engine/runtime_test.h"

namespace platform {
namespace {

using namespace engine;

// The sun shines towards +x at 45 degrees, so the red cube, 2 high and ending at x = -1, throws
// its shadow as far as x = 1. Terrain rows run from far to near, which puts the pit at x 2 to 4
// and z -4 to -2. Its floor at -1.2 is below the water at -1 and is visible only because it is
// marked dry. The Studio stands 500 units away, out of the main camera's view.
constexpr std::string_view kScene = R"({"objects": [
    {"position": [0, 22, -13], "rotation": [60, 0, 0], "Camera": {}},
    {"SceneLook": {"sunColor": "#ffffff", "sunAngles": [45, 90]}},
    {"position": [0, -1, 0], "Water": {"deep": "#0000ff", "shallow": "#0000ff", "foam": "#0000ff"}},
    {"position": [-4, 0, -4], "Terrain": {"legend": {"#": {"top": "#00c000"}, "o": {"height": -1.2, "top": "#c08000", "dry": true}},
     "rows": ["#########", "#########", "#########", "#########", "#########", "#########", "######ooo", "######ooo", "######ooo"]}},
    {"position": [-2, 1, 0], "scale": 2, "MeshRenderer": {"model": "Cube", "color": "#e00000"}},
    {"position": [3, 0.5, 3], "MeshRenderer": {"model": "Cube", "materials": [{"texture": "cyan"}]},
     "Outline": {"color": "#ff00ff", "width": 20}},
    {"position": [0, 0.05, 3], "scale": [1, 0.1, 1], "MeshRenderer": {"model": "Cube", "color": "#ff000080"}},
    {"position": [-3, 0.02, -3], "SpriteRenderer": {"sprite": "cyan", "size": 1, "facing": "Ground"}},
    {"name": "Studio", "position": [500, 0, 0], "Camera": {"textureSize": 64},
     "children": [{"position": [0, 0, 3], "MeshRenderer": {"model": "Cube", "materials": [{"color": "#ffff00", "glow": 1}]}}]}
]})";

/// Shows a camera's texture in the bottom left corner, and a clipped white bar beside it.
struct Corner final : OverlaySource {
    void DrawOverlay(SpriteList& list) override {
        const Rect whole{{0, 0}, {1, 1}};
        list.AddRect(texture, Mat4(), {{0, 0}, {64, 64}}, whole, kWhite);
        // The clip cuts the bar, which is 100 wide, down to x 100 to 120; the probes at x = 110
        // and x = 130 lie on either side of that edge.
        list.SetClip(Rect{{100, 0}, {120, 64}});
        list.AddRect(nullptr, Mat4(), {{100, 0}, {200, 64}}, whole, kWhite);
    }

    const Texture* texture = nullptr;
};

MATCHER_P(LooksLike, hex, "") {
    const Color off = arg.ToColor() - Color::FromHex(hex).value();
    *result_listener << fmt::format("which is #{:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
    // Channels run from 0 to 1, so this allows about 17 steps of 255 in a single channel, or less
    // in each when several are off. Alpha is not compared.
    return Length(Vec3(off.r, off.g, off.b)) < 0.07f;
}

using DrawingTest = RuntimeTest;

TEST_F(DrawingTest, TheRealRendererDrawsWhatTheSceneHolds) {
    Display display({.width = 360, .height = 480, .offscreen = true});
    // The texture and the scene have to be written before LoadScene reads them.
    WriteContent("textures/cyan.json", R"({"legend": {"#": "#00ffff"}, "rows": ["#"]})");
    WriteContent("scenes/Swatches.json", kScene);
    LoadScene("Swatches");
    Corner corner;
    corner.texture = FindObject("Studio")->GetComponent<Camera>()->Output();
    Rendering().SetOverlay(&corner);

    for (int level = 0; level < std::ssize(kQualityLevels); ++level) {
        SCOPED_TRACE(fmt::format("quality level {}", level));
        Rendering().SetQualityLevel(level);
        const Bitmap shot = display.Capture();
        const auto at = [&](Vec3 point) {
            const glm::ivec2 pixel = Camera::Main()->WorldToScreenPoint(point);
            return shot.At(pixel.x, pixel.y);
        };
        EXPECT_THAT(at({3, 0, 0}), LooksLike("#00c000")) << "sunlit ground";
        // Levels without a shadow map draw no shadow, so this point then has the colour of sunlit
        // ground.
        EXPECT_THAT(at({0, 0, 0}), LooksLike(kQualityLevels[level].shadowMapSize > 0 ? "#008a00" : "#00c000"))
            << "shadow";
        EXPECT_THAT(at({-2, 2, 0}), LooksLike("#e00000")) << "tinted cube";
        EXPECT_THAT(at({0, -1, 9}), LooksLike("#0000ff")) << "water";
        EXPECT_THAT(at({4, -1.2f, -3.7f}), LooksLike("#c08000")) << "dry pit";
        EXPECT_THAT(at({3, 1, 3}), LooksLike("#00ffff")) << "textured cube";
        // The cube ends at z = 3.5, so this point is just past its far edge, where only the
        // outline can cover the ground.
        EXPECT_THAT(at({3, 1, 3.7f}), LooksLike("#ff00ff")) << "outline";
        // Red with alpha 0x80 over the ground: red becomes 128, and the green of 192 is halved to
        // 96, which gives #806000.
        EXPECT_THAT(at({0, 0.1f, 3}), LooksLike("#806000")) << "see-through slab";
        EXPECT_THAT(at({-3, 0, -3}), LooksLike("#00ffff")) << "sprite";
        EXPECT_THAT(shot.At(32, 32), LooksLike("#ffff00")) << "camera texture";
        EXPECT_THAT(shot.At(3, 3), LooksLike("#0000ff")) << "its clear background";
        EXPECT_THAT(shot.At(110, 10), LooksLike("#ffffff")) << "overlay";
        EXPECT_THAT(shot.At(130, 10), LooksLike("#0000ff")) << "beyond the clip";
    }

    // Fog thickens in proportion to depth: halfway from where it starts to where it is whole, half the ground is left.
    const SceneObject& eye = Camera::Main()->Object();
    const Vec3 ground(3, 0, 0);
    // Depth is measured along the view direction, not as the straight distance from the eye to the
    // point.
    const float depth = Dot(eye.Forward(), ground - eye.Position());
    SceneLook& look = SceneLook::Current();
    look.fogColor = Color::FromHex("#ff0000").value();
    // The point lies 10 into a range of 20, so fog and ground each give half: red 128 and green
    // 96.
    look.fogStart = depth - 10;
    look.fogEnd = depth + 10;
    const Bitmap fogged = display.Capture();
    const glm::ivec2 pixel = Camera::Main()->WorldToScreenPoint(ground);
    EXPECT_THAT(fogged.At(pixel.x, pixel.y), LooksLike("#806000")) << "half fogged ground";

    const int callsBefore = display.DrawCalls();
    for (int i = 0; i < 500; ++i) Spawn(R"({"MeshRenderer": {"model": "Cube"}})");
    display.Draw();
    // Five hundred cubes of one model may add two calls at most, so they must be drawn together
    // and not one by one.
    EXPECT_LE(display.DrawCalls(), callsBefore + 2);
    // The corner is about to go out of scope, and the renderer must not keep a pointer to it.
    Rendering().SetOverlay(nullptr);
}

}  // namespace
}  // namespace platform

/*
 * Puts a subject before a camera, lets the engine run for the time asked, and captures the
 * display. A scene may be shown through its own camera, while templates and models are set on a
 * lawn and removed afterwards, so that several can be taken in a row. Where the shot leaves the
 * camera open, its place follows from the subject's bounds, measured after the run.
 */
#include "preview/studio.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/render_system.h"
#include "engine/render/scene_look.h"
#include "engine/render/terrain.h"
#include "engine/runtime.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "platform/display.h"

namespace preview {

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

/// A lawn of one-unit squares, which shows a subject's size.
constexpr std::string_view kFloor = R"({
    "position": [-5.5, 0, -5.5],
    "Terrain": {"base": -0.5, "legend": {"#": {"top": "#a9d98c", "checker": 0.05}}, "rows": [
        "############", "############", "############", "############", "############", "############",
        "############", "############", "############", "############", "############", "############"]}
})";

template <class T>
Bounds BoundsOf(const std::vector<Ref<T>>& renderers) {
    // Something without renderers still needs a box to aim at, so it gets one around a point just
    // above the origin.
    if (renderers.empty()) return Bounds::Around(kUp, Vec3(3));
    // Starts from a real box, because an empty one at the origin would draw the origin into the
    // result.
    Bounds all = renderers.front()->WorldBounds();
    for (const Ref<T>& renderer : renderers) {
        all.Include(renderer->WorldBounds().min);
        all.Include(renderer->WorldBounds().max);
    }
    return all;
}

}  // namespace

Studio::Studio(Runtime& runtime, platform::Display& display, Shot shot)
    : runtime(runtime), display(display), shot(shot) {}

Bitmap Studio::ShootScene(const std::string& name) {
    const auto load = Scenes::Load(name);
    while (!load->isDone && !load->hasFailed) Run(0);
    if (load->hasFailed) throw std::runtime_error("the scene does not load");
    Run(shot.seconds);
    // Naming either a position or a target is enough to leave the scene's own camera aside.
    if (Camera::Main() && !shot.from && !shot.at) return display.Capture();

    constexpr float kAroundPoint = 9;
    // With only a position given, the camera looks at the middle of the terrain.
    return Shoot(shot.at ? Bounds::Around(*shot.at, Vec3(kAroundPoint)) : BoundsOf(FindComponents<Terrain>()));
}

Bitmap Studio::ShootTemplate(const std::string& path) {
    const Ref<SceneObject> subject = Instantiate(path);
    // Without an object to frame, the picture shows the display as it is, which keeps the sheet's
    // count of pictures right.
    if (!subject) return display.Capture();
    // A template may be stored inactive, and would then not be seen.
    subject->SetActive(true);
    return ShootOnFloor(*subject);
}

Bitmap Studio::ShootModel(const std::string& path) {
    SceneObject& subject = SceneObject::Create(path);
    subject.AddComponent<MeshRenderer>().SetModel(Assets::Load<Model>(path));
    return ShootOnFloor(subject);
}

void Studio::Run(float seconds) {
    // The comparison includes the end, so 0 seconds run one frame and 1 second runs 61. Loading
    // and cleaning up rely on that one frame.
    for (int frame = 0; frame <= RoundToInt(seconds / kFrameSeconds); ++frame) runtime.Frame(kFrameSeconds);
}

Bitmap Studio::ShootOnFloor(SceneObject& subject) {
    // The subject may destroy itself while the engine runs. The handle shows that afterwards, when
    // the plain reference can no longer be used.
    const Ref<SceneObject> handle = subject;
    const float lowest = BoundsOf(subject.GetComponentsInChildren<MeshRenderer>()).min.y;
    const Ref<SceneObject> floor = Instantiate(Assets::FromText<Template>(kFloor));
    // The floor only moves down: a subject that reaches to -0.4 lowers it by 0.4, and one that
    // begins at 0.7 floats above it.
    floor->SetPosition(floor->Position() + kUp * std::min(lowest, 0.0f));
    Run(shot.seconds);
    Bitmap picture = handle ? Shoot(BoundsOf(handle->GetComponentsInChildren<MeshRenderer>())) : display.Capture();
    Destroy(handle);
    Destroy(floor);
    // Runs a frame after the removal, before the next subject is set up.
    Run(0);
    return picture;
}

Bitmap Studio::Shoot(const Bounds& subject) {
    const Vec3 target = shot.at.value_or(subject.Center());
    // The lower limit keeps the camera from moving right up to a tiny or flat subject.
    const float radius = std::max(Length(subject.Extents()), 0.3f);
    // The field of view is vertical, so an upright picture sees less from side to side. At 540 by
    // 960 this is 0.5625, and a wide picture keeps 1.
    const float narrowing = std::min(1.0f, Screen::Size().x / Screen::Size().y);
    // At 40 degrees a radius of 1 needs 1 / tan(20°), about 2.75 units, in a square picture, and
    // about 4.9 at 540 by 960.
    const float fitting = radius / std::tan(Radians(shot.fieldOfView) / 2) / narrowing;
    // Steps back from the target against the direction of view.
    const Vec3 position = shot.from.value_or(target - Euler(shot.pitch, shot.yaw, 0) * kForward * fitting);
    const float distance = Distance(position, target);

    SceneObject& tripod = SceneObject::Create("Preview camera");
    tripod.SetPosition(position);
    tripod.LookAt(target);
    Camera& camera = tripod.AddComponent<Camera>();
    camera.SetFieldOfView(shot.fieldOfView);
    // The near plane moves with the distance, to spend depth precision where the subject is: 8
    // units away, the planes lie at 0.2 and 308.
    camera.SetClipPlanes(distance / 40, distance + 300);
    if (!shot.from && !shot.at) {
        // Framing a whole subject takes the camera further off than the scene's distances were meant for.
        Rendering().SetShadowDistance(distance + radius);
        SceneLook::Current().fogEnd = 0;
    }
    Bitmap picture = display.Capture();
    Destroy(tripod);
    return picture;
}

}  // namespace preview

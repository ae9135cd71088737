/*
 * Keeps the lists of cameras and renderers and, in the draw phase, turns them into a frame that
 * the device presents. Step leads to BuildFrame, which settles size, time and quality and has
 * BuildPicture collect one picture per camera before the overlay draws. One Frame is reused
 * throughout, so a build has to replace what the last one left in it.
 */
#include "engine/render/render_system.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/frame/picture_builder.h"
#include "engine/render/frame/shadow_volume.h"
#include "engine/render/scene_look.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/scene/lookup.h"

namespace engine {
namespace {

constexpr int kFinestLevel = kQualityLevels.size() - 1;

/// The lowest height at which the view is likely to see a shadow.
float FloorOf(const View& view) {
    const Frustum frustum(view.worldToClip);
    std::optional<float> floor;
    for (const Ref<Terrain>& terrain : FindComponents<Terrain>()) {
        const Bounds bounds = terrain->WorldBounds();
        if (frustum.Touches(bounds)) floor = std::min(bounds.min.y, floor.value_or(INFINITY));
    }
    // With no terrain in view there is no known floor; bottoms at -2 and 1 would give -2.
    return floor.value_or(-INFINITY);
}

}  // namespace

RenderSystem::RenderSystem() : qualityLevel(kFinestLevel), frame(std::make_unique<Frame>()) {}

// The header only declares Frame and RenderTexture, and their unique_ptrs need the whole types to
// delete them.
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetQualityLevel(int level) {
    qualityLevel = std::clamp(level, 0, kFinestLevel);
}

const Frame& RenderSystem::BuildFrame() {
    // BuildPicture calls through each entry unchecked, so the nulls must go first.
    CloseGaps();
    frame->size = Screen::Size();
    frame->time = Time::Now();
    frame->quality = kQualityLevels[qualityLevel];

    std::vector<const Camera*> shooting;
    std::ranges::copy_if(cameras, std::back_inserter(shooting), [](const Camera* camera) { return camera->Output(); });
    if (const Camera* main = MainCamera()) shooting.push_back(main);
    frame->pictures.resize(shooting.size());
    for (size_t i = 0; i < shooting.size(); ++i) BuildPicture(*shooting[i], frame->pictures[i]);

    frame->overlay.Clear();
    if (overlay) overlay->DrawOverlay(frame->overlay);
    return *frame;
}

void RenderSystem::BuildPicture(const Camera& camera, CameraPicture& picture) const {
    const Ref<SceneLook> look = FindComponent<SceneLook>();
    picture.view = camera.View();
    picture.target = camera.output;
    picture.atmosphere = look && !picture.target ? look->ToAtmosphere() : Atmosphere();
    // The picture may still hold the last frame's shadows, and a texture target or a zero map size
    // skips the fitting below.
    picture.shadows.reset();
    if (const int mapSize = frame->quality.shadowMapSize; mapSize > 0 && shadowDistance > 0 && !picture.target) {
        picture.shadows = FitShadowVolume(picture.view, picture.atmosphere.SunDirection(), shadowDistance,
                                          FloorOf(picture.view), mapSize);
    }

    // Renderers and their objects lie all over the heap, and the drawing of the last frame has pushed them out of the
    // caches. Asking for them a few turns ahead lets the loads overlap instead of each waiting its turn.
    constexpr size_t kRendererAhead = 8;
    constexpr size_t kObjectAhead = 4;
    PictureBuilder builder(picture, frame->quality);
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (i + kRendererAhead < renderers.size()) __builtin_prefetch(renderers[i + kRendererAhead]);
        // Object() reads the renderer itself, which was asked for four turns earlier.
        if (i + kObjectAhead < renderers.size()) __builtin_prefetch(&renderers[i + kObjectAhead]->Object());
        renderers[i]->Submit(builder);
    }
    builder.Finish();
}

void RenderSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Draw) return;
    // Without a device BuildFrame does not run from here, so this keeps the list from growing. Of
    // 10 slots, 6 gaps trigger it and 5 do not.
    if (gaps > renderers.size() / 2) CloseGaps();
    if (device) Guarded("drawing", [&] { device->Present(BuildFrame()); });
}

void RenderSystem::Add(Renderer& renderer) {
    renderer.listIndex = renderers.size();
    renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    // A null instead of an erase keeps the other renderers' listIndex valid.
    renderers[renderer.listIndex] = nullptr;
    ++gaps;
}

void RenderSystem::CloseGaps() {
    if (std::exchange(gaps, 0) == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        // Entries slide down in order and learn their new index: [A, null, B, C] becomes [A, B,
        // C], with B at 1 and C at 2.
        if (kept != i) (renderers[kept] = renderers[i])->listIndex = kept;
        ++kept;
    }
    renderers.resize(kept);
}

void RenderSystem::Add(Camera& camera) {
    cameras.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    std::erase(cameras, &camera);
}

// The latest camera added without a textureSize wins; when it is removed, the one before it takes
// over.
Camera* RenderSystem::MainCamera() const {
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* each) { return !each->textureSize; });
    return last != cameras.rend() ? *last : nullptr;
}

// A slot is free once its camera reference tests empty, and is reused only at exactly the same
// size. The unique_ptr keeps returned references valid when the vector grows.
const RenderTexture& RenderSystem::ClaimTexture(const Camera& camera, Vec2 size) {
    for (TextureClaim& claim : textures) {
        if (claim.camera || claim.texture->Size() != size) continue;
        claim.camera = camera;
        return *claim.texture;
    }
    return *textures.emplace_back(camera, std::make_unique<RenderTexture>(size)).texture;
}

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class Camera;
class OverlaySource;
class RenderDevice;
class Renderer;
class RenderTexture;
struct CameraPicture;
struct Frame;

/// Knows every enabled camera and renderer, and turns them into frames. Without a device it does no work.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// An index into `kQualityLevels`, where 0 is the cheapest. It is clamped.
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level);
    /// How far from the camera shadows are still shown.
    float ShadowDistance() const { return shadowDistance; }
    void SetShadowDistance(float distance) { shadowDistance = distance; }

    // Null detaches either.
    void SetOverlay(OverlaySource* source) { overlay = source; }
    /// The device is given every frame from now on.
    void SetDevice(RenderDevice* newDevice) { device = newDevice; }

    /// The scene as it stands. The result is overwritten by the next call.
    const Frame& BuildFrame();

private:
    friend class Camera;
    friend class Renderer;

    struct TextureClaim {
        Ref<const Camera> camera;
        std::unique_ptr<RenderTexture> texture;
    };

    void Step(FramePhase phase) override;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    Camera* MainCamera() const;
    const RenderTexture& ClaimTexture(const Camera& camera, Vec2 size);

    void CloseGaps();
    void BuildPicture(const Camera& camera, CameraPicture& picture) const;

    std::vector<Renderer*> renderers;  ///< In order of enabling, with nulls where some have left.
    size_t gaps = 0;
    std::vector<Camera*> cameras;
    std::vector<TextureClaim> textures;

    int qualityLevel;
    float shadowDistance = 60;
    OverlaySource* overlay = nullptr;
    RenderDevice* device = nullptr;
    std::unique_ptr<Frame> frame;
};

inline RenderSystem& Rendering() {
    return PerRuntime<RenderSystem>();
}

}  // namespace engine

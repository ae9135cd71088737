#pragma once

#include <optional>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/frame/batch_list.h"
#include "engine/render/quality_level.h"
#include "engine/render/sprite_list.h"
#include "engine/render/view.h"

namespace engine {

class RenderTexture;

/// The box of the world that the sun's depth map covers.
struct ShadowVolume {
    Mat4 worldToClip;
    float texelSize = 0;  ///< World units.
};

/// How far each point of a sheet of water is from land.
struct ShoreMap {
    static constexpr float kReach = 4;  ///< The distance that 255 stands for.

    Rect area;  ///< In x and z. Its rim is open water.
    int width = 1;
    int height = 1;
    std::vector<uint8_t> distances{255};
};

struct WaterSheet {
    float level = 0;
    std::vector<Rect> patches;  ///< In x and z.
    Color deep;
    Color shallow;
    Color foam;
    float glow = 0;
    std::shared_ptr<const ShoreMap> shore;
};

/// All that one camera shows, in the order it is drawn.
struct CameraPicture {
    View view;
    const RenderTexture* target = nullptr;  ///< Null for the screen. A texture gets neither sky nor fog.
    Atmosphere atmosphere;

    std::optional<ShadowVolume> shadows;
    BatchList casters;

    BatchList opaque;
    BatchList outlines;
    std::vector<WaterSheet> waters;
    SpriteList groundSprites;
    BatchList translucent;
    SpriteList sprites;
    BatchList outlinesOnTop;
    BatchList opaqueOnTop;
    SpriteList spritesOnTop;
};

/// A frame as plain data. It points into the scene, and is good until the scene next changes.
struct Frame {
    Vec2 size;
    float time = 0;  ///< Game seconds, for wind and waves.
    QualityLevel quality{};
    std::vector<CameraPicture> pictures;  ///< Those for textures first.
    SpriteList overlay;
};

/// What turns frames into pixels.
class RenderDevice {
public:
    virtual void Present(const Frame& frame) = 0;

protected:
    ~RenderDevice() = default;
};

}  // namespace engine

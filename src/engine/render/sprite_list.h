#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Texture;

struct SpriteVertex {
    Vec3 position;  ///< A screen point in the overlay, a world point anywhere else.
    Vec2 uv;        ///< 0 to 1 from the texture's bottom left. Beyond that range the texture repeats.
    Color color;
};

struct SpriteStyle {
    float grey = 0;  ///< 1 drains all colour.
    bool additive = false;

    // A `GlyphSheet` holds distances, from 0 far outside a glyph to 1 deep inside it. These are such values.
    float edge = 0.5f;
    float outlineEdge = 0.5f;  ///< Below `edge` for an outline.
    float softness = 0;        ///< Blur on top of the anti-aliasing.
    Color outlineColor = kClear;
};

struct SpriteQuad {
    const Texture* texture = nullptr;  ///< Null is plain white.
    std::array<SpriteVertex, 4> corners;
    SpriteStyle style;
    std::optional<Rect> clip;
};

/// Flat things, drawn in the order added and from both sides. The device packs their textures into one atlas at the
/// size they are seen, so a list costs about one draw call whatever it mixes.
class SpriteList {
public:
    /// The corners go round the quad, either way.
    void AddQuad(const Texture* texture, const std::array<SpriteVertex, 4>& corners, const SpriteStyle& style = {}) {
        quads.push_back({texture, corners, style, clip});
    }
    void AddTriangle(const Texture* texture, const std::array<SpriteVertex, 3>& corners,
                     const SpriteStyle& style = {}) {
        AddQuad(texture, {corners[0], corners[1], corners[2], corners[2]}, style);
    }
    /// The rectangle `area` of the plane z = 0, moved by `placement`.
    void AddRect(const Texture* texture, const Mat4& placement, Rect area, Rect uv, Color color,
                 const SpriteStyle& style = {}) {
        const auto corner = [&](Vec2 side) -> SpriteVertex {
            const Vec2 point = glm::mix(area.min, area.max, side);
            return {TransformPoint(placement, {point, 0}), glm::mix(uv.min, uv.max, side), color};
        };
        AddQuad(texture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, style);
    }
    /// Quads added from now on show only inside this rectangle of the screen.
    void SetClip(std::optional<Rect> area) { clip = area; }

    const std::vector<SpriteQuad>& Quads() const { return quads; }
    void Clear() {
        quads.clear();
        clip.reset();
    }

private:
    std::vector<SpriteQuad> quads;
    std::optional<Rect> clip;
};

/// What draws over the finished picture of the world: the interface.
class OverlaySource {
public:
    /// Called only for frames that are really drawn, so it must change nothing that the game can see.
    virtual void DrawOverlay(SpriteList& list) = 0;

protected:
    ~OverlaySource() = default;
};

}  // namespace engine

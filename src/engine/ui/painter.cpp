/*
 * Turns rectangles, bordered textures, clock sectors and laid-out text into entries of a sprite
 * list. Rectangles and glyphs go through `Quad`, which drops empty areas, while `Sector` adds its
 * own triangles. Both apply `placement` and the painter's alpha at that last step, so the callers
 * pass local coordinates and unfaded colors. Glyph shapes come from the runtime's atlas, and one
 * field there serves both outline and letter.
 */
#include "engine/ui/painter.h"

#include "engine/core/system.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kExtraWeight = 0.022f;  ///< Ems; makes the typeface as chunky as the world.
// In ems, like the weight above, so the shadow grows with the letter.
constexpr float kShadowDrop = 0.07f;

/// The point on the rim of the unit square that a hand from its middle points at, `turns` after twelve.
Vec2 RimPoint(float turns) {
    // Sine comes first because turns run clockwise from the top. Dividing by the longer side
    // pushes the hand out to the square: 0 turns gives (0.5, 1) and 0.125 gives the corner (1, 1).
    const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color, const SpriteStyle& style) {
    if (area.Width() > 0 && area.Height() > 0) list.AddRect(texture, placement, area, uv, Faded(color), style);
}

void Painter::Sliced(const Texture& texture, const Rect& area, float scale, Color color, const SpriteStyle& style) {
    const Vec2 low(texture.Border().left, texture.Border().bottom);
    const Vec2 high(texture.Border().right, texture.Border().top);
    // The largest scale at which both rims still fit. Borders of 20 and 20 pixels in an area 30
    // wide allow 0.75; the middle column then has no width and `Quad` skips it. The floor of 1
    // avoids dividing by zero where the texture has no border.
    const Vec2 room = area.Size() / glm::max(low + high, 1.0f);
    scale = std::min({scale, room.x, room.y});
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvs[] = {Vec2(0), low / texture.Size(), 1.0f - high / texture.Size(), Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) Quad(&texture, cell(cuts, x, y), cell(uvs, x, y), color, style);
    }
}

void Painter::Sector(const Texture* texture, const Rect& area, float share, Color color, const SpriteStyle& style) {
    // The corners lie at odd eighths of a turn, so no triangle with such a step cuts across one. A
    // share of 0.3 gives triangles ending at 0.125, 0.25 and 0.3.
    constexpr float kEighth = 0.125f;
    const auto vertex = [&](Vec2 uv) -> SpriteVertex {
        return {TransformPoint(placement, Vec3(area.min + area.Size() * uv, 0)), uv, Faded(color)};
    };
    for (float from = 0; from < share; from += kEighth) {
        const float to = std::min(from + kEighth, share);
        list.AddTriangle(texture, {vertex(Vec2(0.5f)), vertex(RimPoint(from)), vertex(RimPoint(to))}, style);
    }
}

void Painter::Text(const TextLayout& text, Vec2 origin, Color color, const TextStyle& style) {
    // All outlines go first, so that none covers the letter beside it.
    if (style.outline > 0) {
        const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
        // The dropped copies of the whole text come before those in place, so no shadow falls on a
        // neighbor's outline.
        for (const float drop : {kShadowDrop, 0.0f}) {
            for (const PlacedGlyph& glyph : text.glyphs) {
                Glyph(glyph, origin, kExtraWeight + style.outline, drop, outlineColor);
            }
        }
    }
    for (const PlacedGlyph& glyph : text.glyphs) {
        Glyph(glyph, origin, kExtraWeight, 0, glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
    }
}

void Painter::Glyph(const PlacedGlyph& glyph, Vec2 origin, float weight, float drop, Color color) {
    GlyphAtlas& atlas = PerRuntime<GlyphAtlas>();
    const auto& [bounds, uv] = atlas.Find(glyph.character);
    const Vec2 pen = origin + glyph.pen - Vec2(0, drop * glyph.fontSize);
    // The field is 0.5 on the outline and falls to 0 at `kFieldRange` outside it, so a lower
    // threshold thickens the stroke. A weight of 0.022 gives 0.5 - 0.055 = 0.445. At a weight of
    // 0.2 the threshold reaches 0, and the field can widen a stroke no further.
    const float edge = 0.5f - 0.5f * weight / Font::kFieldRange;
    Quad(&atlas.Sheet(), {pen + bounds.min * glyph.fontSize, pen + bounds.max * glyph.fontSize}, uv, color,
         {.edge = edge, .outlineEdge = edge});
}

}  // namespace engine

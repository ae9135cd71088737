#pragma once

#include "engine/render/sprite_list.h"
#include "engine/ui/text/text_block.h"

namespace engine {

/// Draws flat shapes in an object's own coordinates.
class Painter {
public:
    Painter(SpriteList& list, const Mat4& placement, float alpha) : list(list), placement(placement), alpha(alpha) {}

    void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color, const SpriteStyle& style = {});
    /// Keeps the texture's rim at `scale` units to its pixel, or smaller where the area has no room for that.
    void Sliced(const Texture& texture, const Rect& area, float scale, Color color, const SpriteStyle& style);
    /// The share of the texture that a clock's hand sweeps from twelve.
    void Sector(const Texture* texture, const Rect& area, float share, Color color, const SpriteStyle& style);
    /// `origin` is the text's bottom left.
    void Text(const TextLayout& text, Vec2 origin, Color color, const TextStyle& style);

private:
    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
    /// `weight` widens every stroke on both sides, in ems; `drop` moves it down.
    void Glyph(const PlacedGlyph& glyph, Vec2 origin, float weight, float drop, Color color);

    SpriteList& list;
    Mat4 placement;
    float alpha;
};

}  // namespace engine

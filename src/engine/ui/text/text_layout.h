#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// What a text is fitted into.
struct TextFrame {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    float fontSize = 1;  ///< Units to the em.
    Vec2 room{kUnbounded};
    float alignment = 0.5f;  ///< Of the lines among each other: 0 left, 1 right.
    bool wrap = false;       ///< Break lines between words.
    bool shrink = false;     ///< Lower the font size until the text fits the room.

    bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen;  ///< On the baseline, from the bottom left of the text.
    float fontSize = 0;
    std::optional<Color> color;
};

/// A rich text set in lines.
struct TextLayout {
    static TextLayout Of(std::string_view text, const TextFrame& frame);

    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
};

}  // namespace engine

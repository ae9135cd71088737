#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/ui/text/distance_field.h"

namespace engine {

/// A glyph's outline as a distance field.
struct GlyphShape {
    ByteImage field;  ///< Rows from the top; empty for a blank.
    Rect bounds;      ///< Of the whole field, in ems from the pen's place on the baseline.
};

/// The game's one typeface. Its measures are in ems and need no screen.
class Font {
public:
    /// How far a glyph's distance field reaches to either side of its outline, in ems.
    static constexpr float kFieldRange = 0.2f;
    static constexpr float kCapHeight = 0.7f;
    static constexpr float kLineHeight = 1.2f;

    /// Throws when the font file cannot be opened.
    Font();
    ~Font();

    float Advance(char32_t character);
    GlyphShape Shape(char32_t character) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine

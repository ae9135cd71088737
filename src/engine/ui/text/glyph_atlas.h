#pragma once

#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

/// The glyphs drawn so far, packed in shelves on one sheet that serves every size and outline.
class GlyphAtlas {
public:
    struct Glyph {
        Rect bounds;  ///< In ems from the pen; empty for a blank.
        Rect uv;
    };

    GlyphAtlas();

    const GlyphSheet& Sheet() const { return sheet; }
    /// Traces the glyph on its first use.
    const Glyph& Find(char32_t character);

private:
    Glyph Add(char32_t character);

    GlyphSheet sheet;
    std::unordered_map<char32_t, Glyph> glyphs;
    glm::ivec2 cursor;
    int shelfHeight = 0;
};

}  // namespace engine

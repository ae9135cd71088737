#pragma once

#include <map>
#include <optional>

#include "engine/render/texture.h"
#include "platform/gl/objects.h"

namespace platform::gl {

/// Packs pictures into one texture, each at the scales it is seen at, with premultiplied alpha.
class SpriteAtlas {
public:
    SpriteAtlas();

    GLuint Id() const { return atlas; }
    /// Where the texture lies, in the atlas's coordinates, drawn at no less than `scale`; null is a white spot.
    /// None when there is no room left for it.
    std::optional<engine::Rect> Find(const engine::Texture* texture, float scale);
    /// Forgets every picture.
    void Clear();

private:
    struct Entry {
        glm::ivec2 corner;
        glm::ivec2 size;
        size_t writesSeen = 0;  ///< Of a glyph sheet.
    };

    /// A strip of pictures of about one height.
    struct Shelf {
        int y;
        int height;
        int filled = 0;
    };

    std::optional<Entry> Insert(const engine::Bitmap& image);
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    void CatchUp(const engine::GlyphSheet& sheet, Entry& entry);
    void Upload(const engine::Bitmap& image, glm::ivec2 corner);

    Texture atlas;
    glm::ivec2 extent;
    std::vector<Shelf> shelves;
    std::map<std::pair<const engine::Texture*, float>, Entry> entries;
};

/// The texture at `scale`, with its colours multiplied by their alpha.
engine::Bitmap RasterizePremultiplied(const engine::Texture& texture, float scale);

}  // namespace platform::gl

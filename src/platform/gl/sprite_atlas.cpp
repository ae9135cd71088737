/*
 * Rasterises pictures on demand and packs them into one fixed texture. `Find` looks up a picture
 * by its address and a rounded scale; on a miss, `Insert` reserves room on a shelf and uploads the
 * pixels. Glyph sheets go in blank and are then brought up to date on each lookup, as they gain
 * glyphs over time. Single pictures are never evicted: when room runs out, the caller has to clear
 * everything and ask again.
 */
#include "platform/gl/sprite_atlas.h"

namespace platform::gl {

using namespace engine;

namespace {

constexpr int kExtent = 4096;
constexpr float kSmallestPicture = 24;
constexpr float kLargestPicture = 1024;

/// The power of two to rasterise at: there are few of them, and none is ever seen at less than half its size.
float ScaleStep(const engine::Texture& texture, float scale) {
    // Allows a little magnification before the next step: a scale of 1.05 still uses 1, while 1.1
    // goes to 2.
    constexpr float kTolerance = 0.1f;
    const float longest = std::max(texture.Size().x, texture.Size().y);
    // Tiny pictures are kept legible: 100 pixels at a scale of 0.1 are raised to 0.24, which gives
    // the step 0.25.
    const float step = std::ceil(std::log2(std::max(scale, kSmallestPicture / longest)) - kTolerance);
    // The upper limit rounds down, so a 100-pixel picture stops at 8 and not at 10.24.
    return std::exp2(std::min(step, std::floor(std::log2(kLargestPicture / longest))));
}

/// The image inside a rim of copies of its outermost pixels, which keeps its neighbours from bleeding in.
Bitmap WithRim(const Bitmap& image) {
    Bitmap rimmed(image.width + 2, image.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            rimmed.At(x, y) = image.At(std::clamp(x - 1, 0, image.width - 1), std::clamp(y - 1, 0, image.height - 1));
        }
    }
    return rimmed;
}

}  // namespace

Bitmap RasterizePremultiplied(const engine::Texture& texture, float scale) {
    Bitmap image = texture.Rasterize(scale);
    for (Color32& pixel : image.pixels) {
        // Opaque pixels would come out the same, so they are skipped.
        if (pixel.a < 255) pixel = Color32::Premultiplied(pixel.ToColor());
    }
    return image;
}

SpriteAtlas::SpriteAtlas() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    extent = glm::ivec2(std::min(kExtent, largest));
    Bind(Unit::Sprites, atlas);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, extent.x, extent.y);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

std::optional<Rect> SpriteAtlas::Find(const engine::Texture* texture, float scale) {
    const auto* sheet = dynamic_cast<const GlyphSheet*>(texture);
    // Sheets and the white spot are stored once, whatever the scale.
    const std::pair key(texture, texture && !sheet ? ScaleStep(*texture, scale) : 1.0f);
    auto found = entries.find(key);
    if (found == entries.end()) {
        const std::optional<Entry> entry =
            Insert(!texture ? Bitmap(1, 1, Color32::From(kWhite))
                   : sheet  ? Bitmap(static_cast<int>(sheet->Size().x), static_cast<int>(sheet->Size().y))
                            : RasterizePremultiplied(*texture, key.second));
        // Nothing is remembered on failure, so the same request can succeed after `Clear`.
        if (!entry) return std::nullopt;
        found = entries.emplace(key, *entry).first;
    }
    Entry& entry = found->second;
    if (sheet) CatchUp(*sheet, entry);
    // The rim is left out of the result.
    return Rect{Vec2(entry.corner) / Vec2(extent), Vec2(entry.corner + entry.size) / Vec2(extent)};
}

// The texture keeps its pixels, but later pictures overwrite them, so whatever uses places found
// earlier must be drawn first.
void SpriteAtlas::Clear() {
    shelves.clear();
    entries.clear();
}

std::optional<SpriteAtlas::Entry> SpriteAtlas::Insert(const Bitmap& image) {
    const glm::ivec2 size(image.width, image.height);
    const std::optional<glm::ivec2> corner = Allocate(size + 2);
    if (!corner) return std::nullopt;
    Upload(WithRim(image), *corner);
    return Entry{*corner + 1, size};
}

std::optional<glm::ivec2> SpriteAtlas::Allocate(glm::ivec2 size) {
    // A shelf takes pictures of more than half its height, which limits the waste: one of height
    // 40 accepts 21 to 40.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return size.y <= each.height && size.y * 2 > each.height && each.filled + size.x <= extent.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + size.y > extent.y || size.x > extent.x) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, size.y});
    }
    // Hands out the old end of the shelf and moves it past the picture in one step.
    return glm::ivec2(std::exchange(shelf->filled, shelf->filled + size.x), shelf->y);
}

// Copies only the areas written since the last visit. `writesSeen` is an index into the sheet's
// list, so this relies on that list only growing.
void SpriteAtlas::CatchUp(const GlyphSheet& sheet, Entry& entry) {
    for (; entry.writesSeen < sheet.Writes().size(); ++entry.writesSeen) {
        const Rect& area = sheet.Writes()[entry.writesSeen];
        const glm::ivec2 corner = area.min;
        Bitmap patch(static_cast<int>(area.Width()), static_cast<int>(area.Height()));
        for (int y = 0; y < patch.height; ++y) {
            for (int x = 0; x < patch.width; ++x) {
                patch.At(x, y).a = sheet.Distances()[(corner.y + y) * entry.size.x + corner.x + x];
            }
        }
        Upload(patch, entry.corner + corner);
    }
}

void SpriteAtlas::Upload(const Bitmap& image, glm::ivec2 corner) {
    Bind(Unit::Sprites, atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

}  // namespace platform::gl

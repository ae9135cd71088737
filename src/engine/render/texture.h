#pragma once

#include "engine/content/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

/// The widths of a nine-slice picture's rim, in its own pixels.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A picture: an SVG file, or pixel art written as rows of characters.
class Texture : public Asset {
public:
    static constexpr std::array kFolders{"textures", "icons"};
    static constexpr std::array kExtensions{".svg", ".json"};

    /// In pixels, as authored.
    Vec2 Size() const { return size; }
    const engine::Border& Border() const { return border; }
    bool IsSliced() const { return border != engine::Border(); }

    /// Its pixels at `scale` times its size, with straight alpha.
    Bitmap Rasterize(float scale = 1) const;

protected:
    void SetSize(Vec2 value) { size = value; }

private:
    void Read(const Json& json, Reader& reader) override;
    void ReadBytes(std::string bytes) override;

    Vec2 size;
    engine::Border border;
    std::string svg;
    Bitmap pixelArt;
};

/// A texture that is looked for among the icons first.
class Sprite : public Texture {
public:
    static constexpr std::array kFolders{"icons", "textures"};
};

/// A one-channel texture of distances to the edges of glyphs, written at run time. It must outlive all drawing.
class GlyphSheet : public Texture {
public:
    GlyphSheet(int width, int height);

    /// `distances` holds `height` rows of `width`, the bottom one first; x and y count from the bottom left.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> distances);

    const std::vector<uint8_t>& Distances() const { return values; }
    /// The rectangle of every write so far, so that a device can catch up.
    const std::vector<Rect>& Writes() const { return writes; }

private:
    std::vector<uint8_t> values;
    std::vector<Rect> writes;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2 pixels) { SetSize(pixels); }
};

}  // namespace engine

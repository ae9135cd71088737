/*
 * Loads pictures from SVG text or from rows of characters, and turns either into pixels of a
 * wanted size. Read and ReadBytes each set the size, and Rasterize uses the SVG if there is one,
 * else the pixel art. Sources run from the top down but bitmaps from the bottom up, so both paths
 * flip the rows. GlyphSheet instead takes its values at run time.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <sstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct PixelArt {
    static void Describe(Schema<PixelArt>& schema) {
        schema.Field("legend", &PixelArt::legend).Required();
        schema.Field("rows", &PixelArt::rows).Required();
    }

    OrderedMap<std::string, Color> legend;
    std::vector<std::string> rows;
};

/// The value of an attribute of the root element, ready to be read; empty when it is absent.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    for (size_t at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
        const std::string_view rest = root.substr(at + name.size());
        // The space before and the equals sign after rule out longer names, such as "stroke-width"
        // when "width" is wanted.
        if (at > 0 && std::isspace(root[at - 1]) && rest.starts_with('=') && rest.size() > 2) {
            // Skips the equals sign and the opening quote.
            return std::istringstream(std::string(rest.substr(2)));
        }
    }
    return {};
}

Bitmap RasterizeSvg(const std::string& svg, int width, int height) {
    // The stream reads straight from `svg` without a copy, and the loader leaves closing it to the
    // caller.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(stream, width, height), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) return Bitmap(width, height);

    // The rasteriser may round its size up by a pixel.
    Bitmap image(std::min(width, surface->w), std::min(height, surface->h));
    for (int y = 0; y < image.height; ++y) {
        // Rows may be padded, so they are stepped by pitch and not by width.
        const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
        std::copy_n(reinterpret_cast<const Color32*>(row), image.width, &image.At(0, image.height - 1 - y));
    }
    return image.Resized(width, height);
}

}  // namespace

REGISTER_TYPE(Texture);
REGISTER_TYPE(Sprite);

Bitmap Texture::Rasterize(float scale) const {
    // At least one pixel: 16 pixels at scale 0.01 would round to 0.
    const int width = std::max(1, RoundToInt(size.x * scale));
    const int height = std::max(1, RoundToInt(size.y * scale));
    return svg.empty() ? pixelArt.Resized(width, height) : RasterizeSvg(svg, width, height);
}

void Texture::Read(const Json& json, Reader& reader) {
    const auto art = reader.Get<PixelArt>(json);
    if (art.rows.empty() || art.rows[0].empty()) json.Fail("a texture needs at least one pixel");
    pixelArt = Bitmap(static_cast<int>(art.rows[0].size()), static_cast<int>(art.rows.size()));
    size = Vec2(pixelArt.width, pixelArt.height);
    for (int y = 0; y < pixelArt.height; ++y) {
        const std::string& row = art.rows[pixelArt.height - 1 - y];
        if (std::ssize(row) != pixelArt.width) json.Fail("the rows differ in length");
        for (int x = 0; x < pixelArt.width; ++x) {
            const Color* color = art.legend.Find(row.substr(x, 1));
            // A space is clear unless the legend gives it a colour.
            if (!color && row[x] != ' ') json.Fail(fmt::format("'{}' is not in the legend", row[x]));
            pixelArt.At(x, y) = Color32::From(color ? *color : kClear);
        }
    }
}

void Texture::ReadBytes(std::string bytes) {
    svg = std::move(bytes);
    RootAttribute(svg, "width") >> size.x;
    RootAttribute(svg, "height") >> size.y;
    // Four numbers parted by spaces: left, top, right, bottom. Without the attribute the border
    // stays zero.
    RootAttribute(svg, "data-slice") >> border.left >> border.top >> border.right >> border.bottom;
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("the svg element needs a width and a height");
}

GlyphSheet::GlyphSheet(int width, int height) : values(width * height) {
    SetSize(Vec2(width, height));
}

void GlyphSheet::Write(int x, int y, int width, int height, std::span<const uint8_t> distances) {
    const int stride = static_cast<int>(Size().x);
    for (int row = 0; row < height; ++row) {
        // On a sheet 64 wide, row 1 of a write at (3, 2) starts at 3 * 64 + 3 = 195.
        std::ranges::copy(distances.subspan(row * width, width), values.begin() + (y + row) * stride + x);
    }
    writes.push_back({Vec2(x, y), Vec2(x + width, y + height)});
}

}  // namespace engine

/*
 * Measures glyphs and traces them into distance fields with SDL_ttf, at one large raster size.
 * Results are divided by `kRasterEm`, so they are in ems and fit every drawn size. `Shape` renders
 * a glyph, crops it to its ink, pads it and places the field relative to the pen. `Advance`
 * remembers its results, while `Shape` traces anew on each call.
 */
#include "engine/ui/text/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr int kRasterEm = 192;  ///< Pixels to the em at which outlines are measured and traced.
constexpr int kReduction = 3;
// Room for the field to fall to 0 before the picture ends: 0.2 * 192 = 38.4, so 39 pixels.
constexpr int kPadding = static_cast<int>(Font::kFieldRange * kRasterEm) + 1;
constexpr float kTracking = 0.03f;  ///< Room for the weight that labels add to every stroke.
constexpr float kWordGap = 0.09f;   ///< Added to a space, so that outlines keep words apart.

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes, so the row is found before the cast to pixels of 32 bits.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), std::max(max.y, y)};
        }
    }
    // Without ink the width comes out as zero or less, which `Shape` checks.
    return {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1};
}

ByteImage PaddedCoverage(const SDL_Surface& surface, const SDL_Rect& ink) {
    // Rounds up to a multiple of `kReduction`, as the distance field requires. Ink 50 wide needs
    // 128 and gets 129; the extra pixel is on the right or at the bottom.
    const auto padded = [](int side) { return (side + 2 * kPadding + kReduction - 1) / kReduction * kReduction; };
    ByteImage coverage{padded(ink.w), padded(ink.h), {}};
    coverage.pixels.resize(coverage.width * coverage.height);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            coverage.pixels[(y + kPadding) * coverage.width + x + kPadding] = AlphaAt(surface, ink.x + x, ink.y + y);
        }
    }
    return coverage;
}

}  // namespace

struct Font::Face {
    Face() : font(TTF_Init() == 0 ? TTF_OpenFont(STACKSTEAD_FONT_FILE, kRasterEm) : nullptr) {}
    ~Face() {
        // The font must be closed while the library is still running.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* const font;
};

Font::Font() : face(std::make_unique<Face>()) {
    if (!face->font) {
        throw std::runtime_error(fmt::format("Cannot open the font {}: {}", STACKSTEAD_FONT_FILE, TTF_GetError()));
    }
    // Hinting would bend the outlines to this raster's pixels, though they are drawn at other
    // sizes.
    TTF_SetFontHinting(face->font, TTF_HINTING_NONE);
}

// Defined here because `unique_ptr` needs the complete `Face` to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face->font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 96 pixels becomes 0.5 + 0.03 = 0.53 ems.
        entry->second = static_cast<float>(advance) / kRasterEm + (character == U' ' ? kWordGap : kTracking);
    }
    return entry->second;
}

GlyphShape Font::Shape(char32_t character) const {
    const Surface surface(TTF_RenderGlyph32_Blended(face->font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    const SDL_Rect ink = InkOf(*surface);
    // Blanks have an advance but no field.
    if (ink.w <= 0) return {};

    // A glyph that reaches left of the pen or above the ascent is moved into the surface by as much.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face->font, character, &left, nullptr, nullptr, &top, nullptr);
    const int baseline = std::max(top, TTF_FontAscent(face->font));
    // The padded picture's top left, in pixels from the pen with y upward. With a baseline at 180
    // and ink from row 40, the top is 180 - 40 + 39 = 179 above the baseline.
    const Vec2 topLeft(std::min(left, 0) + ink.x - kPadding, baseline - ink.y + kPadding);

    const ByteImage coverage = PaddedCoverage(*surface, ink);
    // Half of the tracking goes before the glyph, which centers it in its widened advance.
    const auto toEms = [](Vec2 pixels) { return pixels / static_cast<float>(kRasterEm) + Vec2(kTracking / 2, 0); };
    // The range is handed over in reduced pixels: 0.2 * 192 / 3 = 12.8.
    return {MakeDistanceField(coverage, kReduction, kFieldRange * kRasterEm / kReduction),
            {toEms(topLeft - Vec2(0, coverage.height)), toEms(topLeft + Vec2(coverage.width, 0))}};
}

}  // namespace engine

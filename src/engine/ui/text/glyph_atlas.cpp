/*
 * Traces each character once, packs its field onto a shared sheet and remembers where it lies.
 * Glyphs fill a shelf from left to right, and nothing is ever removed.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr int kSheetSide = 1024;

}  // namespace

GlyphAtlas::GlyphAtlas() : sheet(kSheetSide, kSheetSide) {}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    const auto known = glyphs.find(character);
    // Empty results are kept too, so a glyph without room warns only once. References stay valid
    // as the map grows.
    return known != glyphs.end() ? known->second : glyphs[character] = Add(character);
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character) {
    const auto [field, bounds] = PerRuntime<Font>().Shape(character);
    if (field.pixels.empty()) return {};
    // A new shelf starts above the tallest glyph of the last one, and its own height counts from
    // 0.
    if (cursor.x + field.width > kSheetSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + field.height > kSheetSide) {
        Log::Warning("The glyph sheet has no room for U+{:04X}", static_cast<uint32_t>(character));
        return {};
    }
    sheet.Write(cursor.x, cursor.y, field.width, field.height, field.pixels);
    // The field's rows run from the top, so the glyph lies upside down on the sheet.
    const Rect uv{Vec2(cursor.x, cursor.y + field.height) / Vec2(kSheetSide),
                  Vec2(cursor.x + field.width, cursor.y) / Vec2(kSheetSide)};
    cursor.x += field.width;
    shelfHeight = std::max(shelfHeight, field.height);
    return {bounds, uv};
}

}  // namespace engine

/*
 * Checks how rich text becomes coloured and scaled characters, how a layout wraps or shrinks text
 * to a width, and where a glyph's field puts its outline. Tag cases compare one short string for
 * the whole parse. Layout and glyph cases run on the runtime fixture and measure against the
 * font's own constants.
 */
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

using TextTest = RuntimeTest;

/// Each character, followed by "!" when it is coloured and by its scale when that is not 1.
std::string Describe(std::string_view text) {
    std::string result;
    // Absolute sizes are divided by this 40, so size=80 gives scale 2, while size=75% gives 0.75.
    for (const StyledCharacter& styled : ParseRichText(text, 40)) {
        result += styled.character < 128 ? std::string(1, static_cast<char>(styled.character))
                                         : fmt::format("[{:x}]", static_cast<uint32_t>(styled.character));
        if (styled.color) result += '!';
        if (styled.scale != 1) result += fmt::format("({})", styled.scale);
    }
    return result;
}

TEST(RichTextTest, TagsStyleTheTextAndAnythingElseStaysText) {
    // A closing tag returns to the style outside it, and a surplus one vanishes. A tag that does
    // not parse stays as text. Broken UTF-8 yields question marks, one for the stray byte and one
    // for the cut sequence.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#b24ac8>bc", "ab!c!"},
        {"<color=\"red\">a<color=green>b</color>c</color>d</color>e", "a!b!c!de"},
        {"<size=75%>a<size=80>b</size>c", "a(0.75)b(2)c(0.75)"},
        {"1<2 <b> <size=big><color=#12>", "1<2 <b> <size=big><color=#12>"},
        {"<size=0%>a<color=red", "<size=0%>a<color=red"},
        {"\xc3\xa9\xe2\x82\xac", "[e9][20ac]"},
        {"a\x80\xe2\x82", "a??"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Describe(text), expected) << text;
}

TEST_F(TextTest, WrapsBetweenWordsAndShrinksOnlyWhatDoesNotFit) {
    const float width = TextLayout::Of("stack some", {.fontSize = 40}).size.x;

    const TextLayout wrapped = TextLayout::Of("stack some blocks\nup", {40, {width, 1000}, 0, true, true});
    EXPECT_FLOAT_EQ(wrapped.size.x, width);
    EXPECT_FLOAT_EQ(wrapped.size.y, 3 * 40 * Font::kLineHeight);
    // Spaces make no glyph: the nine letters of the first line are 0 to 8, so 9 opens the second
    // line.
    EXPECT_EQ(wrapped.glyphs[9].character, U'b');
    EXPECT_EQ(wrapped.glyphs[9].pen.x, 0);

    const TextLayout shrunk = TextLayout::Of("stack some", {40, {width / 2, 1000}, 0, false, true});
    EXPECT_LE(shrunk.size.x, width / 2 + 1);
    EXPECT_NEAR(shrunk.glyphs[0].fontSize, 20, 1.1);
}

TEST_F(TextTest, AGlyphsFieldCrossesTheMiddleAtItsOutline) {
    const auto [field, bounds] = PerRuntime<Font>().Shape(U'H');
    const auto rowHasInk = [&, &field = field](int y) {
        const auto row = field.pixels.begin() + y * field.width;
        return *std::max_element(row, row + field.width) >= 128;
    };
    int top = 0;
    int bottom = field.height;
    while (!rowHasInk(top)) ++top;
    while (!rowHasInk(bottom - 1)) --bottom;

    // Row 0 is the top, and bottom is one past the last inked row, so both are edges of the
    // letter.
    const float emsPerRow = bounds.Height() / static_cast<float>(field.height);
    EXPECT_NEAR(bounds.max.y - static_cast<float>(top) * emsPerRow, Font::kCapHeight, 0.02);
    EXPECT_NEAR(bounds.max.y - static_cast<float>(bottom) * emsPerRow, 0, 0.02);
    EXPECT_EQ(field.pixels.front(), 0);
}

}  // namespace

}  // namespace engine

/*
 * Turns tagged text into placed glyphs. The text is parsed once, then broken into lines and
 * measured, again at a smaller font size if it has to shrink, and finally placed. Lines are
 * measured in ems, so a smaller font enlarges the room instead of changing the characters, and
 * placing multiplies by the font size.
 */
#include "engine/ui/text/text_layout.h"

#include <span>

#include "engine/core/system.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr int kMostShrinkSteps = 40;
constexpr float kTolerance = 1.001f;  ///< A text must fit the room that was measured for it.

using Characters = std::span<const StyledCharacter>;

/// Its measures are in ems.
struct Line {
    Characters characters;
    float width = 0;
    float scale = 0;  ///< Of its largest character.
};

float AdvanceOf(const StyledCharacter& styled) {
    return PerRuntime<Font>().Advance(styled.character) * styled.scale;
}

/// How many characters go on the first line. A word wider than the line is never split.
size_t FirstLineLength(Characters text, float maxWidth) {
    float width = 0;
    size_t lastSpace = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i].character == U'\n') return i;
        if (text[i].character == U' ') lastSpace = i;
        width += AdvanceOf(text[i]);
        // A space that overflows the line can itself be the break. Index 0 stands for no space
        // found, so a leading space never breaks.
        if (width > maxWidth && lastSpace > 0) return lastSpace;
    }
    return text.size();
}

std::vector<Line> BreakLines(Characters text, float maxWidth) {
    std::vector<Line> lines;
    while (!text.empty()) {
        // Starting from the first remaining character gives an empty line the scale of its
        // newline, and so a height.
        Line line{text.first(FirstLineLength(text, maxWidth)), 0, text.front().scale};
        for (const StyledCharacter& styled : line.characters) {
            line.width += AdvanceOf(styled);
            line.scale = std::max(line.scale, styled.scale);
        }
        lines.push_back(line);
        // Drops the space or newline that ended the line; the last line has none, hence the limit.
        text = text.subspan(std::min(line.characters.size() + 1, text.size()));
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    Vec2 size;
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.scale * Font::kLineHeight};
    return size;
}

TextLayout Place(const std::vector<Line>& lines, float fontSize, float alignment) {
    const Vec2 size = SizeOf(lines);
    TextLayout layout{{}, size * fontSize};
    float top = size.y;
    for (const Line& line : lines) {
        // Capitals and digits sit in the middle of their line.
        Vec2 pen((size.x - line.width) * alignment, top - line.scale * (Font::kLineHeight + Font::kCapHeight) / 2);
        for (const StyledCharacter& styled : line.characters) {
            // A space yields no glyph but still moves the pen.
            if (styled.character != U' ') {
                layout.glyphs.push_back({styled.character, pen * fontSize, styled.scale * fontSize, styled.color});
            }
            pen.x += AdvanceOf(styled);
        }
        top -= line.scale * Font::kLineHeight;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFrame& frame) {
    const std::vector<StyledCharacter> characters = ParseRichText(text, frame.fontSize);
    float fontSize = frame.fontSize;
    for (int step = 0;; ++step, fontSize *= kShrinkStep) {
        // The room in ems: 10 units at font size 2 are 5, plus the tolerance.
        const Vec2 room = frame.room * kTolerance / fontSize;
        const std::vector<Line> lines = BreakLines(characters, frame.wrap ? room.x : TextFrame::kUnbounded);
        const Vec2 size = SizeOf(lines);
        const bool fits = size.x <= room.x && size.y <= room.y;
        // Without shrinking, the first try is placed even if it overflows. With it, the 40th
        // reduction is placed regardless, at about 13% of the size.
        if (fits || !frame.shrink || step == kMostShrinkSteps) return Place(lines, fontSize, frame.alignment);
    }
}

}  // namespace engine

/*
 * Splits UTF-8 text with color and size tags into characters that each carry their own style.
 * `ParseRichText` first tries to take a tag and otherwise takes one character, so a tag that
 * cannot be read appears as plain text. Each turn removes at least one byte, which ends the loop.
 */
#include "engine/ui/text/rich_text.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kUnreadable = U'?';

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"white", "#ffffff"}, {"red", "#f0524f"},  {"orange", "#ff9838"},
    {"yellow", "#ffd23e"}, {"green", "#5fcf4e"}, {"blue", "#3fa3f5"}, {"purple", "#9d6bf0"},
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the sequence's length: none for ASCII, one for a
    // stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;
    // Keeps the lead's payload bits, to which each further byte adds six. C3 A9 gives 3, then 3 *
    // 64 + 41 = 233.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text` and begins the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kUnreadable;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (name == value) return Color::FromHex(hex);
    }
    return Color::FromHex(value);
}

std::optional<float> ReadScale(std::string_view value, float labelSize) {
    const bool isPercent = value.ends_with('%');
    if (isPercent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    // The whole value must be a number, so trailing letters are refused, as are zero, negative and
    // infinite sizes.
    if (error != std::errc() || end != value.end() || !std::isfinite(number) || number <= 0) return std::nullopt;
    // Both forms become a factor of the label's size: 150% gives 1.5, and so does 48 in a label of
    // 32.
    return number / (isPercent ? 100 : labelSize);
}

/// The values of one kind of tag that are open, the innermost last.
template <class T>
struct OpenTags {
    bool Open(std::optional<T> value) {
        // Without a value nothing opens, and the false result leaves the tag in the text.
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        // A closing tag with nothing open still counts as taken, so it vanishes from the text.
        if (!values.empty()) values.pop_back();
        return true;
    }
    std::optional<T> Current() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

    std::vector<T> values;
};

struct Markup {
    /// Applies and removes the tag at the start of `text`, when there is one.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.find('>');
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return scales.Close();
        // Without an equals sign, `npos + 1` wraps to 0 and the value is the whole tag, which the
        // prefix checks below refuse.
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }
        if (tag.starts_with("color=")) return colors.Open(ReadColor(value));
        return tag.starts_with("size=") && scales.Open(ReadScale(value, labelSize));
    }

    float labelSize = 1;
    // Separate stacks let color and size tags overlap without being nested.
    OpenTags<Color> colors;
    OpenTags<float> scales;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float labelSize) {
    std::vector<StyledCharacter> characters;
    Markup markup{labelSize, {}, {}};
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        characters.push_back({TakeCharacter(text), markup.colors.Current(), markup.scales.Current().value_or(1)});
    }
    return characters;
}

}  // namespace engine

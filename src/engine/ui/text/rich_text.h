#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;  ///< None for the label's own.
    float scale = 1;             ///< Of the label's size.
};

/// Decodes UTF-8 text with the tags `<color=#rrggbb>`, `<color="red">`, `<size=75%>` and `<size=40>`.
/// Tags nest, and one that is never closed holds to the end. Whatever is not a valid tag stays as text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float labelSize);

}  // namespace engine

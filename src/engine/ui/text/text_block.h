#pragma once

#include <string>

#include "engine/ui/text/text_layout.h"

namespace engine {

/// The look of letters, apart from their size and colour.
struct TextStyle {
    float outline = 0.1f;  ///< In ems, at most 0.15. An outline also casts a short shadow downwards.
    Color outlineColor{0.149f, 0.188f, 0.31f, 1};
};

/// A text with its layout, which is kept for as long as the text and the frame stay the same.
class TextBlock {
public:
    const TextLayout& Layout(const std::string& text, const TextFrame& frame);

private:
    std::string lastText;
    TextFrame lastFrame;
    TextLayout layout;
};

}  // namespace engine

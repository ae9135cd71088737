/*
 * Rebuilds the layout only when the text or the frame differs by value from the previous call's.
 */
#include "engine/ui/text/text_block.h"

namespace engine {

const TextLayout& TextBlock::Layout(const std::string& text, const TextFrame& frame) {
    if (text != lastText || frame != lastFrame) {
        layout = TextLayout::Of(text, frame);
        lastText = text;
        lastFrame = frame;
    }
    return layout;
}

}  // namespace engine

#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Rich text (see `ParseRichText`) in its object's rectangle. By default it shrinks when it would not fit.
class Label : public Graphic, public RectContent {
public:
    static void Describe(Schema<Label>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// The text as it is set in the rectangle.
    const TextLayout& Layout();

    Vec2 PreferredSize(Vec2 room) override;
    void Draw(Painter& painter, const Rect& rect) override;

private:
    TextFrame FrameFor(Vec2 room) const { return {size, room, align.share.x, wrap, shrink}; }

    std::string text;
    float size = 48;  ///< Canvas units to the em.
    Anchor align;
    bool wrap = false;
    bool shrink = true;
    float outline = TextStyle().outline;
    engine::Color outlineColor = TextStyle().outlineColor;

    TextBlock measured;
    TextBlock drawn;
};

}  // namespace engine

/*
 * Sets text in a frame made from the label's fields and draws it at its anchor.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace engine {

REGISTER_TYPE(Label);

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>();
    schema.Field("text", &Label::text);
    schema.Field("size", &Label::size);
    schema.Field("align", &Label::align);
    schema.Field("wrap", &Label::wrap);
    schema.Field("shrink", &Label::shrink);
    schema.Field("outline", &Label::outline);
    schema.Field("outlineColor", &Label::outlineColor);
}

const TextLayout& Label::Layout() {
    return drawn.Layout(text, FrameFor(Rectangle().Size()));
}

Vec2 Label::PreferredSize(Vec2 room) {
    // Uses a block apart from the drawn one, as the room asked about may differ from the
    // rectangle's size.
    return measured.Layout(text, FrameFor(room)).size;
}

void Label::Draw(Painter& painter, const Rect& rect) {
    const TextLayout& layout = Layout();
    // The anchor places the text as a whole by its laid-out size; its horizontal share also goes
    // into the frame.
    painter.Text(layout, align.Align(layout.size, rect).min, Color(), {outline, outlineColor});
}

}  // namespace engine

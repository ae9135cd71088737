/*
 * Draws a text at its object's position and scale, turned as the facing mode asks. The layout is
 * cached, and its room is unbounded, so lines break only at newlines.
 */
#include "engine/ui/world_label.h"

#include "engine/render/view.h"
#include "engine/ui/painter.h"

namespace engine {

REGISTER_TYPE(WorldLabel);

void WorldLabel::Describe(Schema<WorldLabel>& schema) {
    schema.Base<FlatRenderer>();
    schema.Field("text", &WorldLabel::text);
    schema.Field("size", &WorldLabel::size);
    schema.Field("color", &WorldLabel::color);
    schema.Field("outline", &WorldLabel::outline);
    schema.Field("outlineColor", &WorldLabel::outlineColor);
    schema.Field("facing", &WorldLabel::facing);
}

void WorldLabel::Draw(SpriteList& list, const View& view) const {
    const Quat rotation = FacingRotation(facing, Object().Rotation(), view);
    const Mat4 placement = Compose(Object().Position(), rotation, Object().Scale());
    const TextLayout& layout = block.Layout(text, {.fontSize = size});
    // Half the size back puts the middle on the object: a 4 by 1 text starts at (-2, -0.5).
    Painter(list, placement, 1).Text(layout, layout.size * -0.5f, color, {outline, outlineColor});
}

}  // namespace engine

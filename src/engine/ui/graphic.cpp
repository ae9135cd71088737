/*
 * Supplies what graphics share: the colour and blocking fields, and access to their object's
 * rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/ui_rect.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("blocks", &Graphic::blocks);
}

UiRect& Graphic::Rectangle() const {
    return UiRect::Of(Object());
}

}  // namespace engine

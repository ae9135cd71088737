/*
 * Lets content set a group's opacity, whether its buttons react and whether it can be touched.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine

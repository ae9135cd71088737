/*
 * Ties a character's pick-up to another item holder on the same object and to the level's
 * `DropItemController`. The lookups happen on creation because `OnEnable` registers the unit only
 * when both were found.
 */
#include "world/drops/drop_item_pick_up_unit.h"

#include "foundation/sound/character_sounds_controller.h"
#include "world/drops/drop_item_controller.h"

namespace game {

REGISTER_TYPE(DropItemPickUpUnit);

void DropItemPickUpUnit::Describe(Schema<DropItemPickUpUnit>& schema) {
    schema.Field("pickUpRadius", &DropItemPickUpUnit::pickUpRadius);
    schema.Field("AbleGetItems", &DropItemPickUpUnit::ableGetItems);
}

void DropItemPickUpUnit::OnCreate() {
    for (const Ref<IThingContainer>& holder : Object().GetComponents<IThingContainer>()) {
        // This component is an `IThingContainer` too, so the search also turns up itself.
        // Comparing `Life()` skips it; otherwise each forwarded call would call itself without
        // end. The first other holder wins.
        if (!container && holder.Life() != Life()) container = holder;
    }
    dropItemController = FindComponent<DropItemController>();
    sounds = GetComponent<game::CharacterSoundsController>();
}

void DropItemPickUpUnit::OnEnable() {
    if (dropItemController && container) dropItemController->AddPickUpUnit(*this);
}

void DropItemPickUpUnit::OnDisable() {
    if (dropItemController) dropItemController->RemovePickUpUnit(*this);
}

}  // namespace game

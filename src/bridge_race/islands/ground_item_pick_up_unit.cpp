/*
 * Registers with the GroundItemController while enabled, which then tests it against items on
 * every update through Reaches and CanAddThing. The colour is read from the backpack once, in
 * OnCreate.
 */
#include "bridge_race/islands/ground_item_pick_up_unit.h"

#include "bridge_race/islands/ground_item_controller.h"
#include "bridge_race/racer_color.h"
#include "world/things/thing.h"

namespace game {

REGISTER_TYPE(GroundItemPickUpUnit);

void GroundItemPickUpUnit::Describe(Schema<GroundItemPickUpUnit>& schema) {
    schema.Field("pickUpRadius", &GroundItemPickUpUnit::pickUpRadius);
}

void GroundItemPickUpUnit::OnCreate() {
    const auto backPack = GetComponent<BackPackController>();
    container = backPack;
    lovelyThingConfig = RacerColor(*backPack);
    groundItemController = FindComponent<GroundItemController>();
}

void GroundItemPickUpUnit::OnEnable() {
    if (groundItemController) groundItemController->AddPickUpUnit(*this);
}

void GroundItemPickUpUnit::OnDisable() {
    if (groundItemController) groundItemController->RemovePickUpUnit(*this);
}

bool GroundItemPickUpUnit::Reaches(const Thing& thing) const {
    return Distance(thing.Position(), Object().Position()) <= pickUpRadius;
}

// The lock ends after its time, not at it: locked until 12, the unit is still refused at 12. After
// that the backpack decides.
bool GroundItemPickUpUnit::CanAddThing(const ThingConfig* thingConfig) const {
    return Time::Now() > pickUpLocktime && container->CanAddThing(thingConfig);
}

}  // namespace game

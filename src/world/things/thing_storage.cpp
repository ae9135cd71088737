/*
 * Stores the items of one configuration in a single column. Backpacks in one trigger area are
 * emptied into it and those in the other are filled from it, item by item with a delay between, by
 * routines that run while the backpack stays. Both sides work on the same `things` list, whose
 * last entry is the top.
 */
#include "world/things/thing_storage.h"

#include "engine/physics/collider.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"
#include "world/things/things_position_manager.h"

namespace game {

REGISTER_TYPE(ThingStorage);

void ThingStorage::Describe(Schema<ThingStorage>& schema) {
    schema.Field("thing", &ThingStorage::thing).Required();
    schema.Field("inTrigger", &ThingStorage::inTrigger);
    schema.Field("outTrigger", &ThingStorage::outTrigger);
    schema.Field("defaultOffset", &ThingStorage::defaultOffset);
    schema.Field("storageRoot", &ThingStorage::storageRoot).Required();
    schema.Field("delay", &ThingStorage::delay);
}

void ThingStorage::OnCreate() {
    inRoutines.Watch(inTrigger, *this, std::bind_front(&ThingStorage::TakeFrom, this));
    outRoutines.Watch(outTrigger, *this, std::bind_front(&ThingStorage::GiveTo, this));
    positionManager = FindComponent<ThingsPositionManager>();
}

Routine ThingStorage::TakeFrom(Ref<BackPackController> backPack) {
    while (backPack) {
        if (const ThingPtr taken = backPack->GetThing(thing)) {
            // Counted before the push: with two items stored, the third lies at twice
            // `defaultOffset`.
            const float height = defaultOffset * static_cast<float>(Count());
            positionManager->MoveToNewOwner(taken, storageRoot, {.localPosition = kUp * height});
            things.push_back(taken);
            co_await Seconds(delay);
        }
        co_await NextFrame();
    }
}

Routine ThingStorage::GiveTo(Ref<BackPackController> backPack) {
    while (backPack) {
        // Asked before the item leaves the pile, because `AddThing` can refuse it and the item
        // would then have no holder.
        if (!things.empty() && backPack->CanAddThing(thing)) {
            backPack->AddThing(TakeTop(things), true);
            co_await Seconds(delay);
        }
        co_await NextFrame();
    }
}

}  // namespace game

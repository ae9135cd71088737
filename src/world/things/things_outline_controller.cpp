/*
 * Copies one outline's look at start and gives it to eligible items as the backpack on the same
 * object reports them added, then clears it when they are removed. Items already carried at start
 * get it too. When the level finishes, the outline components on and below this object are
 * destroyed.
 */
#include "world/things/things_outline_controller.h"

#include "engine/render/outline.h"
#include "foundation/levels/in_game_controller_base.h"
#include "world/things/back_pack_controller.h"

namespace game {

REGISTER_TYPE(ThingsOutlineController);

void ThingsOutlineController::Describe(Schema<ThingsOutlineController>& schema) {
    schema.Field("baseOutline", &ThingsOutlineController::baseOutline).Required();
}

bool ThingsOutlineController::AbleUseOutline(const Thing& thing) {
    return thing.Config()->UseOutlineOnBackpack;
}

void ThingsOutlineController::AddOutline(Thing& thing) {
    // An item that already has outline options keeps them, so a second add changes nothing.
    if (AbleUseOutline(thing) && !thing.ThingOutlineOptions()) thing.SetThingOutlineOptions(thingOutlineOptions);
}

void ThingsOutlineController::RemoveOutline(Thing& thing) {
    thing.SetThingOutlineOptions(std::nullopt);
}

void ThingsOutlineController::OnStart() {
    // Filled before the subscriptions and the loop below, because AddOutline hands these options
    // on.
    thingOutlineOptions = {baseOutline->Color(), baseOutline->Mode(), baseOutline->Width()};
    if (const auto backPack = GetComponent<BackPackController>()) {
        backPack->OnThingAdded.Subscribe(this, &ThingsOutlineController::AddOutline);
        backPack->OnThingRemoved.Subscribe(this, &ThingsOutlineController::RemoveOutline);
        // Items added before the subscription raised no event here, so they are caught up by hand.
        for (const ThingPtr& thing : backPack->MyThings()) AddOutline(*thing);
    }
    if (const auto level = FindComponent<InGameControllerBase>()) {
        level->OnChangeInGameState.Subscribe(this, &ThingsOutlineController::OnChangeInGameState);
    }
}

void ThingsOutlineController::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    for (const Ref<Outline>& outline : Object().GetComponentsInChildren<Outline>()) Destroy(outline);
}

}  // namespace game

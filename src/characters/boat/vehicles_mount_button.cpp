/*
 * Fades a boat's mount button in and out and passes its press on to the boat. Initialize has to
 * come before the first press, because OnClick uses the boat without a check.
 */
#include "characters/boat/vehicles_mount_button.h"

#include "characters/boat/boat_controller.h"
#include "engine/ui/canvas_group.h"
#include "interface/panels/group_fades.h"

namespace game {

REGISTER_TYPE(VehiclesMountButton);

void VehiclesMountButton::Describe(Schema<VehiclesMountButton>& schema) {
    schema.Field("selfGroup", &VehiclesMountButton::selfGroup);
    schema.Operation("OnClick", &VehiclesMountButton::OnClick);
}

void VehiclesMountButton::Initialize(BoatController& boat) {
    boatController = boat;
}

void VehiclesMountButton::Show() {
    GroupFades::To(*selfGroup, 1);
    SetInteractable(true);
}

void VehiclesMountButton::Hide() {
    // Input ends only with the fade, so a late press still reaches Mount, which checks for itself
    // whether boarding is allowed.
    GroupFades::To(*selfGroup, 0).OnComplete(this, [this] { SetInteractable(false); });
}

void VehiclesMountButton::HideImmediatelly() {
    GroupFades::Set(*selfGroup, 0);
    SetInteractable(false);
}

void VehiclesMountButton::SetInteractable(bool value) {
    if (!selfGroup) return Log::Error("Minegroup on gameobject {} are null!", Object().Name());
    selfGroup->SetInteractable(value);
    // An invisible group that still blocked raycasts would swallow touches meant for what lies
    // beneath it.
    selfGroup->SetBlocksRaycasts(value);
}

void VehiclesMountButton::OnClick() {
    boatController->Mount();
}

}  // namespace game

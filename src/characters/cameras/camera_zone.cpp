/*
 * Raises its camera's priority when a collider with a UserUnit enters the trigger and drops it to
 * 0 when one leaves, hiding and showing the backpack panel in step. The relay of the trigger
 * collider carries both events, subscribed only while the component is enabled.
 */
#include "characters/cameras/camera_zone.h"

#include "characters/upgrades/user_unit.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "interface/hud/back_pack_panel.h"
#include "world/triggers/trigger_relay.h"

namespace game {

REGISTER_TYPE(CameraZone);

void CameraZone::Describe(Schema<CameraZone>& schema) {
    schema.Field("camera", &CameraZone::camera).Required();
    schema.Field("priority", &CameraZone::priority);
    schema.Field("triggerCollider", &CameraZone::triggerCollider).Required();
}

void CameraZone::OnCreate() {
    camera->SetPriority(0);
    // The search includes inactive objects, so a panel that is hidden at creation is still found.
    // Without one, only the camera switches.
    backPackPanel = FindComponent<BackPackPanel>(Inactive::Include);
}

void CameraZone::OnEnable() {
    triggerRelay = TriggerRelay::Of(*triggerCollider);
    triggerRelay->OnEnter.Subscribe(this, &CameraZone::OnUnitEnter);
    triggerRelay->OnExit.Subscribe(this, &CameraZone::OnUnitExit);
}

void CameraZone::OnDisable() {
    if (!triggerRelay) return;
    triggerRelay->OnEnter.Unsubscribe(this);
    triggerRelay->OnExit.Unsubscribe(this);
}

void CameraZone::OnUnitEnter(TriggerRelay&, Collider& other) {
    // Other colliders pass through the volume without effect.
    if (!other.GetComponent<UserUnit>()) return;
    camera->SetPriority(priority);
    if (backPackPanel) backPackPanel->HideForcefully();
}

void CameraZone::OnUnitExit(TriggerRelay&, Collider& other) {
    if (!other.GetComponent<UserUnit>()) return;
    camera->SetPriority(0);
    if (backPackPanel) backPackPanel->ShowForcefully();
}

}  // namespace game

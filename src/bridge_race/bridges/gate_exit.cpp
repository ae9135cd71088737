/*
 * Keeps the doors open while at least one racer admitted on entry is still in the trigger.
 * Entering and leaving maintain activeFor, whose emptiness alone decides the state of the doors.
 * The parent bridge's OnClosedFor adds racers to banned, and nothing here takes them out again.
 */
#include "bridge_race/bridges/gate_exit.h"

#include "bridge_race/bridges/bridge_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "world/things/back_pack_controller.h"
#include "world/triggers/trigger_relay.h"

namespace game {

REGISTER_TYPE(GateExit);

void GateExit::Describe(Schema<GateExit>& schema) {
    schema.Field("triger", &GateExit::triger).Required();
}

void GateExit::OnCreate() {
    TriggerRelay& relay = TriggerRelay::Of(*triger);
    relay.OnEnter.Subscribe(this, [this](TriggerRelay&, Collider& other) { OnRacerEnter(other); });
    relay.OnExit.Subscribe(this, [this](TriggerRelay&, Collider& other) { OnRacerExit(other); });
    // A racer banned while inside stays in activeFor, so the doors wait for it to leave and refuse
    // it only on its next entry.
    const auto ban = [this](BridgeController&, BackPackController& racer) { banned.insert(racer); };
    Object().GetComponentInParent<BridgeController>()->OnClosedFor.Subscribe(this, ban);
}

void GateExit::OnRacerEnter(Collider& other) {
    const auto racer = other.GetComponent<BackPackController>();
    if (racer && !banned.contains(racer) && activeFor.insert(racer)) UpdateDoors();
}

void GateExit::OnRacerExit(Collider& other) {
    // The ban is not checked, because a racer may have been banned since it entered.
    if (activeFor.erase(other.GetComponent<BackPackController>())) UpdateDoors();
}

void GateExit::UpdateDoors() {
    GetComponent<Animator>()->SetBool("Open", !activeFor.empty());
}

}  // namespace game

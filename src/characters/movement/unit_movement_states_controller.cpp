/*
 * Holds three flags about a unit and announces them through events. Each setter stores its flag
 * before it raises the event, so a listener that reads the flag back sees the new value. The flags
 * block nothing by themselves.
 */
#include "characters/movement/unit_movement_states_controller.h"

namespace game {

REGISTER_TYPE(UnitMovementStatesController);

void UnitMovementStatesController::Describe(Schema<UnitMovementStatesController>& schema) {
    schema.Field("allowTeleport", &UnitMovementStatesController::allowTeleport);
    schema.Field("allowStairsClimb", &UnitMovementStatesController::allowStairsClimb);
}

void UnitMovementStatesController::SetAllowTeleportState(bool value) {
    allowTeleport = value;
    OnStateTeleportChanged.Invoke(value);
}

void UnitMovementStatesController::SetAllowStairsClimbState(bool value) {
    allowStairsClimb = value;
    OnAllowClimbStateChanged.Invoke(value);
}

void UnitMovementStatesController::SetClimbState(bool value) {
    isClimb = value;
    // Unlike the other two events this one carries no value; listeners have to ask IsClimb().
    OnClimbStateChanged.Invoke();
}

}  // namespace game

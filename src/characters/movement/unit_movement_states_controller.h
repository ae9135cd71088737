#pragma once

#include "foundation/prelude.h"

namespace game {

/// Whether a unit may use teleports and stairs, and whether it is climbing. Each setter raises its event, changed or
/// not.
class UnitMovementStatesController : public Component {
public:
    static void Describe(Schema<UnitMovementStatesController>& schema);

    bool AllowTeleport() const { return allowTeleport; }
    void SetAllowTeleportState(bool value);
    bool AllowStairsClimb() const { return allowStairsClimb; }
    void SetAllowStairsClimbState(bool value);
    bool IsClimb() const { return isClimb; }
    void SetClimbState(bool value);

    Event<bool> OnStateTeleportChanged;
    Event<bool> OnAllowClimbStateChanged;
    Event<> OnClimbStateChanged;

private:
    bool allowTeleport = true;
    bool allowStairsClimb = true;
    bool isClimb = false;
};

}  // namespace game

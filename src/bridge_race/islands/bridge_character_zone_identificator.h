#pragma once

#include "bridge_race/islands/ground_item_zone.h"

namespace game {

/// How far a racer has come.
class BridgeCharacterZoneIdentificator : public Component {
public:
    /// The island that it last arrived on; empty on the one it starts from.
    Ref<GroundItemZone> ActiveZone() const { return activeZone; }
    /// How many times it has arrived.
    int ActiveZoneId() const { return activeZoneId; }
    /// Whether the island is a new one.
    bool SetActiveZone(GroundItemZone& zone);

private:
    Ref<GroundItemZone> activeZone;
    int activeZoneId = 0;
};

}  // namespace game

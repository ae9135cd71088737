/*
 * Counts a racer's changes of island; arriving at A, B and A again counts as three.
 */
#include "bridge_race/islands/bridge_character_zone_identificator.h"

namespace game {

REGISTER_TYPE(BridgeCharacterZoneIdentificator);

bool BridgeCharacterZoneIdentificator::SetActiveZone(GroundItemZone& zone) {
    if (activeZone == &zone) return false;
    activeZone = zone;
    ++activeZoneId;
    return true;
}

}  // namespace game

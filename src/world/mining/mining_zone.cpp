/*
 * Finds a zone's scene object by casting across from the interface to Component, which zones also
 * inherit; on a zone that is no Component the reference cast throws.
 */
#include "world/mining/mining_zone.h"

namespace game {

SceneObject& IMiningZone::ZoneObject() const {
    return dynamic_cast<const Component&>(*this).Object();
}

}  // namespace game

/*
 * Registers the marker component `ResourceGiverUnit`, which has no behaviour of its own.
 */
#include "world/things/resource_giver_unit.h"

namespace game {

REGISTER_TYPE(ResourceGiverUnit);

}  // namespace game

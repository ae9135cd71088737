/*
 * Answers for an item by asking about its configuration instead.
 */
#include "world/things/thing_container.h"

#include "world/things/thing.h"

namespace game {

bool IThingContainer::CanAddThing(const Thing& thing) const {
    return CanAddThing(thing.Config());
}

}  // namespace game

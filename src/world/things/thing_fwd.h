#pragma once

#include <memory>

#include "engine/core/ordered.h"

namespace game {

class Thing;
class ThingConfig;
class ThingType;

/// An item is shared between its one holder and, while it flies, its flight.
using ThingPtr = std::shared_ptr<Thing>;
using ThingSet = engine::OrderedSet<const ThingConfig*>;
using ThingCounts = engine::OrderedMap<const ThingConfig*, int>;

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/ordered.h"

namespace game {

class Thing;
class ThingConfig;
class ThingType;

/// An item is shared between its one holder and, while it flies, its flight.
using ThingPtr = std::shared_ptr<Thing>;
using ThingSet = engine::OrderedSet<const ThingConfig*>;
using ThingCounts = engine::OrderedMap<const ThingConfig*, int>;

/// Removes and returns the top of a pile that is not empty.
inline ThingPtr TakeTop(std::vector<ThingPtr>& pile) {
    ThingPtr top = std::move(pile.back());
    pile.pop_back();
    return top;
}

}  // namespace game

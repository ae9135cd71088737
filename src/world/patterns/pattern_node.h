#pragma once

#include "world/patterns/things_pattern_config.h"

namespace game {

/// A node of a site, with the item that fills it.
struct PatternNode {
    bool IsFilled() const { return CurrentThing != nullptr; }

    ThingsPatternConfig::Node Node;
    int NodeIndex = 0;  ///< In the configuration's `Nodes`.
    ThingPtr CurrentThing;
};

/// A site's nodes by item, in order of first appearance.
using PatternNodesMap = OrderedMap<const ThingConfig*, std::vector<PatternNode>>;

}  // namespace game

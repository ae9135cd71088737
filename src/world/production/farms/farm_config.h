#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace engine {
class Sprite;
}

namespace game {

/// Its asset name is the farm's save name.
class FarmConfig : public Asset {
public:
    static void Describe(Schema<FarmConfig>& schema);

    TextKey FarmName;
    const ThingConfig* EstimatedThing = nullptr;  ///< The one item that the farm stores.
    int SlotsCount = 50;                          ///< Before upgrades.
    const Sprite* FarmIcon = nullptr;
};

}  // namespace game

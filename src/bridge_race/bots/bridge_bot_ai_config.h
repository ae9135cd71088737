#pragma once

#include "foundation/prelude.h"

namespace game {

/// A brain: how a bot racer gathers.
class BridgeBotAIConfig : public Asset {
public:
    static void Describe(Schema<BridgeBotAIConfig>& schema);

    Vec2 ThingsCountToBridge{2, 4};  ///< The least and the most that it gathers before it builds.
    float ChanceToSmartPick = 0;     ///< That it goes for its nearest item rather than any; 0 to 1.
};

}  // namespace game

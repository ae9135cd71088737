#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

/// An item that turns into money when the player picks it up.
struct ConvertInfo {
    static void Describe(Schema<ConvertInfo>& schema);

    const game::ThingConfig* ThingConfig = nullptr;
    int ToSoftCurrency = 0;
};

class DropItemConfig : public Asset {
public:
    static void Describe(Schema<DropItemConfig>& schema);

    /// The last multiplier serves every later biome.
    int GetActiveBiomSoftCurrencyMultiply() const;

    std::vector<int> BiomSoftCurrencyMultiply;
    std::vector<ConvertInfo> ConvertInfos;
};

}  // namespace game

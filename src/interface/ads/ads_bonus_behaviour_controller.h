#pragma once

#include "foundation/prelude.h"

namespace game {

struct EnchantedToolsRemoteData {
    static void Describe(Schema<EnchantedToolsRemoteData>& schema);

    bool use = false;  ///< Whether the other fields replace the authored ones.
    bool infinite = true;
    float duration = 180;  ///< Game seconds.
    int miningCoefficient = 3;
};

/// The record of the remote key "adsBonusData".
struct AdsBonusRemoteData {
    static void Describe(Schema<AdsBonusRemoteData>& schema);

    bool UseInGameElements = true;  ///< Boosts are offered by objects in the world.
    bool UseAdsPanel = true;        ///< Boosts are offered by the panel at the screen's edge.
    bool ScrollAdsPanel = true;     ///< That panel can be folded away.
    EnchantedToolsRemoteData eToolsData;
};

/// Says where rewarded boosts are offered.
class AdsBonusBehaviourController {
public:
    const AdsBonusRemoteData& RemoteData() const { return data; }

    void OnOrvaneInitialized();

private:
    AdsBonusRemoteData data;
};

}  // namespace game

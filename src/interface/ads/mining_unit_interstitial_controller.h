#pragma once

#include "foundation/prelude.h"

namespace game {

class BackPackController;
class ThingConfig;

/// On the player: asks for the mining interstitial, and makes up for its time with items of the kind being mined.
class MiningUnitInterstitialController : public Component {
public:
    /// Forgets what was being mined, so that the next interstitial adds nothing.
    void ClearAdsMiningItem() { lastMiningItemConfig = nullptr; }

private:
    void OnCreate() override;

    void OnMined(const ThingConfig* thing);
    void OnInterstitialTimePassed(int seconds);

    Ref<BackPackController> backPack;
    const ThingConfig* lastMiningItemConfig = nullptr;
};

}  // namespace game

#pragma once

#include "foundation/prefs/pref_value.h"
#include "foundation/prelude.h"

namespace game {

enum class AspectType;

/// One step of the rewards that races pay.
struct BridgeGameRewardsInfo {
    static void Describe(Schema<BridgeGameRewardsInfo>& schema);

    int RewardCount = 0;
    const Template* VisualObject = nullptr;  ///< For the preview.
    bool AddAspect = false;
    AspectType RewardedAspect{};
};

class BridgeGameRewardsConfig : public Asset {
public:
    static void Describe(Schema<BridgeGameRewardsConfig>& schema);

    /// The first steps in order, then the cycled ones round and round; without any of those the last step repeats.
    BridgeGameRewardsInfo GetRewardById(int id) const;

private:
    std::vector<BridgeGameRewardsInfo> rewards;
    std::vector<BridgeGameRewardsInfo> cycledRewards;
};

/// The player's stored place in the reward steps. Every finished level advances it.
class BridgeGameRewardsController {
public:
    BridgeGameRewardsController();

    int ActiveRewardId() const { return activeRewardId.Value(); }
    BridgeGameRewardsInfo GetActiveReward() const;
    void IncreaseActiveRewardId();

private:
    PrefIntValue activeRewardId;
    const BridgeGameRewardsConfig* rewardsConfig;
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"
#include "interface/ads/reward_type.h"

namespace game {

enum class AspectType;

/// The record of "Configs/RewardedConfig", and of the remote key "rewardedInfo" that replaces it.
struct RewardedRemoteInfo {
    static void Describe(Schema<RewardedRemoteInfo>& schema);

    // Whether these offers stand in the world.
    bool UseEnchantedTools = true;
    bool UseBackpack = true;
    bool UsePig = true;
    bool UseGenerators = true;

    int RewardsMultiply = 3;               ///< Of the finish panel's rewarded button.
    bool IgnoreLastChainBehaviour = true;  ///< Enchanted tools are offered before the last quest chain too.
    bool UseUpgradeAds = false;            ///< The upgrade screens offer a free level.
    std::vector<int> AmountGemsForViewingAdsInBiomes{150, 200, 300, 350, 400};
};

/// Every rewarded offer goes through here. A ticket, when the player has one, stands in for the ad.
class RewardedController : public Trackable {
public:
    RewardedController();

    void OnOrvaneInitialized();

    const RewardedRemoteInfo& Info() const { return info; }
    int RewardMultiplier() const { return info.RewardsMultiply; }

    /// Whether the offer exists at all.
    bool RewardAvaileable(RewardType type) const;
    /// Whether it can be taken now. With `ignoreOnTickets`, a ticket makes any offer ready.
    bool RewardReady(RewardType type, bool ignoreOnTickets = true) const;
    /// The caller grants the reward when `onClosed` gets true. A second offer replaces one that is in progress.
    void ShowRewarded(RewardType type, Callback<bool> onClosed);
    void ShowRewarded(RewardType type, bool useTickets, Callback<bool> onClosed);

    /// The ad placement.
    static std::string_view GetRewardAdName(RewardType type);
    static RewardType AspectTypeToReward(AspectType type);

    Event<RewardType> OnRewardedShowed;  ///< After every watched ad or spent ticket.

private:
    void OnClosed(bool earned);

    RewardedRemoteInfo info;
    Callback<bool> rewardedShowedCallback;
    RewardType lastRewardType = RewardType::EnchantedTool;
};

}  // namespace game

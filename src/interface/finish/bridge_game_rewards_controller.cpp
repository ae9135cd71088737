/*
 * Turns the player's stored step number into the reward for that step. The controller keeps the
 * number and asks the config for its entry; whoever pays reads the entry first and then advances
 * the number.
 */
#include "interface/finish/bridge_game_rewards_controller.h"

#include "characters/aspects/aspect_type.h"

namespace game {

REGISTER_TYPE(BridgeGameRewardsConfig);

void BridgeGameRewardsInfo::Describe(Schema<BridgeGameRewardsInfo>& schema) {
    schema.Field("RewardCount", &BridgeGameRewardsInfo::RewardCount);
    schema.Field("VisualObject", &BridgeGameRewardsInfo::VisualObject);
    schema.Field("AddAspect", &BridgeGameRewardsInfo::AddAspect);
    schema.Field("RewardedAspect", &BridgeGameRewardsInfo::RewardedAspect);
}

void BridgeGameRewardsConfig::Describe(Schema<BridgeGameRewardsConfig>& schema) {
    schema.Field("rewards", &BridgeGameRewardsConfig::rewards);
    schema.Field("cycledRewards", &BridgeGameRewardsConfig::cycledRewards);
}

BridgeGameRewardsInfo BridgeGameRewardsConfig::GetRewardById(int id) const {
    const auto step = static_cast<size_t>(std::max(id, 0));
    if (step < rewards.size()) return rewards[step];
    // With 3 first steps and 2 cycled ones, ids 3, 4 and 5 give cycled entries 0, 1 and 0. The
    // check for an empty list also keeps the remainder from dividing by zero.
    if (!cycledRewards.empty()) return cycledRewards[(step - rewards.size()) % cycledRewards.size()];
    return rewards.empty() ? BridgeGameRewardsInfo() : rewards.back();
}

BridgeGameRewardsController::BridgeGameRewardsController()
    : activeRewardId("lstnrdwdnswddd", 0),
      rewardsConfig(Assets::Load<BridgeGameRewardsConfig>("Configs/BridgeGameRewardsConfig")) {}

BridgeGameRewardsInfo BridgeGameRewardsController::GetActiveReward() const {
    // Without a config the step is blank, with a count of 0.
    return rewardsConfig ? rewardsConfig->GetRewardById(ActiveRewardId()) : BridgeGameRewardsInfo();
}

void BridgeGameRewardsController::IncreaseActiveRewardId() {
    // Adding 1.0 makes the sum a double, so the greatest int does not overflow in the addition.
    activeRewardId.SetValue(TruncateToInt(ActiveRewardId() + 1.0));
}

}  // namespace game

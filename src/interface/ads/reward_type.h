/*
 * Lists the rewards that rewarded ads pay for, with fixed numbers and registered names.
 */
#pragma once

#include "engine/content/enum_names.h"

namespace game {

/// What a rewarded ad is watched for.
enum class RewardType {
    EnchantedTool = 0,
    BackPack = 1,
    PigMount = 2,
    GenerateResources = 3,
    MultiplyReward = 4,
    UpgradeReward = 5,
    UpgradeFactory = 6,
    SeveralFarmers = 7,
    UpgradeSeveralFactories = 8,
    Reseller = 9,
    UpgradeGems = 10,
};
// RewardedController logs a type whose EnumName is empty, so a new enumerator belongs in this list
// too.
DESCRIBE_ENUM(RewardType, EnchantedTool, BackPack, PigMount, GenerateResources, MultiplyReward, UpgradeReward,
              UpgradeFactory, SeveralFarmers, UpgradeSeveralFactories, Reseller, UpgradeGems);

}  // namespace game

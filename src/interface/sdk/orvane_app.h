/*
 * Declares the SDK start-up call and the text ids of the ad placements, split by prefix into
 * interstitial and rewarded ones. The constants are inline, so each id is one shared object
 * however many sources include it.
 */
#pragma once

#include <string_view>

namespace game::OrvaneApp {

/// Starts the services SDK with this build's application key. Called once, before the first scene loads.
void init();

// The ad placements.
inline constexpr std::string_view kInterstitialMining = "ad_interstitial_mining";
inline constexpr std::string_view kInterstitialPutResources = "ad_interstitial_put_resources";
inline constexpr std::string_view kInterstitialLevelCompleted = "ad_interstitial_level_completed";
inline constexpr std::string_view kInterstitialResourcesOnMain = "ad_interstitial_resources_on_main";
// The id shortens the name to "etools". Search for the id's text, not for the constant's name.
inline constexpr std::string_view kRewardedEnchantedTools = "ad_rewarded_etools";
inline constexpr std::string_view kRewardedBackpack = "ad_rewarded_backpack";
inline constexpr std::string_view kRewardedPig = "ad_rewarded_pig";
// This id mixes upper and lower case, unlike its neighbours, and must be kept so wherever it is
// compared as text.
inline constexpr std::string_view kRewardedGenerateResources = "ad_rewarded_generateResources";
inline constexpr std::string_view kRewardedMultiplyReward = "ad_rewarded_multiply_reward";
inline constexpr std::string_view kRewardedSkipUpgrade = "ad_rewarded_skip_upgrade";
// The constant speaks of the map, the id of "meta" and "3x", so neither can be worked out from the
// other.
inline constexpr std::string_view kRewardedMapMoney = "ad_rewarded_meta_3x_money";
inline constexpr std::string_view kRewardedUpgradeFactory = "ad_rewarded_upgrade_factory";
inline constexpr std::string_view kRewardedSeveralFarmers = "ad_rewarded_several_farmers";
inline constexpr std::string_view kRewardedSeveralFactories = "ad_rewarded_several_factories";
inline constexpr std::string_view kRewardedReseller = "ad_rewarded_reseller";
inline constexpr std::string_view kRewardedUpgradeGems = "ad_rewarded_upgrade_gems";

}  // namespace game::OrvaneApp

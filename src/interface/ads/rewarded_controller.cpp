/*
 * Settles a rewarded offer with a ticket or an ad. ShowRewarded stores the type and the callback,
 * then calls OnClosed directly for a ticket or gives it to the ad call. OnClosed passes the result
 * to the caller, raises the event on success and takes the fader down. There is one stored type
 * and callback, shared by all offers.
 */
#include "interface/ads/rewarded_controller.h"

#include "characters/aspects/aspect_type.h"
#include "foundation/game.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/panels/fade_ui.h"
#include "interface/sdk/orvane.h"
#include "interface/sdk/orvane_app.h"

namespace game {
namespace {

struct RewardedConfig : Asset {
    static void Describe(Schema<RewardedConfig>& schema) {
        schema.Field("RewardedInfo", &RewardedConfig::RewardedInfo);
    }

    RewardedRemoteInfo RewardedInfo;
};

REGISTER_TYPE(RewardedConfig);

bool HasTickets() {
    return Game::RewardedTicketsController().TicketsCount() > 0;
}

void ReportUnknown(RewardType type) {
    Log::Error("Didn't find reward name for rewardType = {}", static_cast<int>(type));
}

}  // namespace

void RewardedRemoteInfo::Describe(Schema<RewardedRemoteInfo>& schema) {
    schema.Field("UseEnchantedTools", &RewardedRemoteInfo::UseEnchantedTools);
    schema.Field("UseBackpack", &RewardedRemoteInfo::UseBackpack);
    schema.Field("UsePig", &RewardedRemoteInfo::UsePig);
    schema.Field("UseGenerators", &RewardedRemoteInfo::UseGenerators);
    schema.Field("RewardsMultiply", &RewardedRemoteInfo::RewardsMultiply).AtLeast(1);
    schema.Field("IgnoreLastChainBehaviour", &RewardedRemoteInfo::IgnoreLastChainBehaviour);
    schema.Field("UseUpgradeAds", &RewardedRemoteInfo::UseUpgradeAds);
    schema.Field("AmountGemsForViewingAdsInBiomes", &RewardedRemoteInfo::AmountGemsForViewingAdsInBiomes).AtLeast(0);
}

RewardedController::RewardedController() {
    // A failed load keeps the defaults of the struct: all four offers on and a multiplier of 3.
    if (const auto* config = Assets::Load<RewardedConfig>("Configs/RewardedConfig")) info = config->RewardedInfo;
}

void RewardedController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::rewardedInfo, info, RemoteFallback::AuthoredValues);
}

bool RewardedController::RewardAvaileable(RewardType type) const {
    switch (type) {
        case RewardType::EnchantedTool: return info.UseEnchantedTools;
        case RewardType::BackPack: return info.UseBackpack;
        case RewardType::PigMount: return info.UsePig;
        case RewardType::GenerateResources: return info.UseGenerators;
        // The other types have no switch and count as existing. A value without a registered name
        // is logged but also gets true.
        default:
            if (EnumName(type).empty()) ReportUnknown(type);
            return true;
    }
}

bool RewardedController::RewardReady(RewardType type, bool ignoreOnTickets) const {
    // The flag adds tickets as a way to be ready. With one ticket and no ad, passing true gives
    // true and passing false gives false.
    return (ignoreOnTickets && HasTickets()) || Orvane::isRewardedAvailable(GetRewardAdName(type));
}

void RewardedController::ShowRewarded(RewardType type, Callback<bool> onClosed) {
    ShowRewarded(type, HasTickets(), std::move(onClosed));
}

void RewardedController::ShowRewarded(RewardType type, bool useTickets, Callback<bool> onClosed) {
    // Both members are set before either branch, since OnClosed receives just the bool and reads
    // the rest from them.
    lastRewardType = type;
    rewardedShowedCallback = std::move(onClosed);
    // The argument is a wish: with no ticket left, the ad is shown instead.
    if (useTickets && HasTickets()) {
        // The callback and the event run before the ticket is taken, so with one ticket they still
        // see a count of 1.
        OnClosed(true);
        Game::RewardedTicketsController().SubstractTickets(1);
    } else {
        Orvane::showRewarded(GetRewardAdName(type), {this, &RewardedController::OnClosed});
    }
}

void RewardedController::OnClosed(bool earned) {
    // Runs on failure too, with false. The caller comes before the listeners of OnRewardedShowed,
    // so they find the reward in place if the caller grants it at once.
    rewardedShowedCallback(earned);
    if (earned) OnRewardedShowed.Invoke(lastRewardType);
    Game::FadeUI().Deactivate();
}

std::string_view RewardedController::GetRewardAdName(RewardType type) {
    switch (type) {
        case RewardType::EnchantedTool: return OrvaneApp::kRewardedEnchantedTools;
        case RewardType::BackPack: return OrvaneApp::kRewardedBackpack;
        case RewardType::PigMount: return OrvaneApp::kRewardedPig;
        case RewardType::GenerateResources: return OrvaneApp::kRewardedGenerateResources;
        case RewardType::MultiplyReward: return OrvaneApp::kRewardedMultiplyReward;
        case RewardType::UpgradeReward: return OrvaneApp::kRewardedSkipUpgrade;
        case RewardType::UpgradeFactory: return OrvaneApp::kRewardedUpgradeFactory;
        case RewardType::SeveralFarmers: return OrvaneApp::kRewardedSeveralFarmers;
        case RewardType::UpgradeSeveralFactories: return OrvaneApp::kRewardedSeveralFactories;
        case RewardType::Reseller: return OrvaneApp::kRewardedReseller;
        case RewardType::UpgradeGems: return OrvaneApp::kRewardedUpgradeGems;
    }
    // Reached for a value outside the enumeration, since each listed one returns above.
    ReportUnknown(type);
    return {};
}

RewardType RewardedController::AspectTypeToReward(AspectType type) {
    switch (type) {
        case AspectType::EnchantedTools: return RewardType::EnchantedTool;
        case AspectType::Backpack: return RewardType::BackPack;
        case AspectType::RidingAnimal: return RewardType::PigMount;
        case AspectType::SeveralFarmers: return RewardType::SeveralFarmers;
        case AspectType::UpgradeSeveralFactories: return RewardType::UpgradeSeveralFactories;
    }
    Log::Error("Can't find reward for aspect = {}", static_cast<int>(type));
    // An aspect with no mapping is logged and falls back to this, so the result is a valid
    // RewardType in any case.
    return RewardType::EnchantedTool;
}

}  // namespace game

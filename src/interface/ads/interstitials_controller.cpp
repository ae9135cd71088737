/*
 * Gates interstitials by time, by a switch per moment and by whether an ad is available.
 * ShowInterstitial runs these checks, closes the time gate and starts the ad, directly after a
 * level and through the fader's notice otherwise. OnClosed then restarts the gap, counts the show
 * and sends out the seconds it took. The AbleShow queries leave out the premium check.
 */
#include "interface/ads/interstitials_controller.h"

#include "foundation/game.h"
#include "interface/panels/fade_ui.h"
#include "interface/sdk/orvane.h"
#include "interface/sdk/orvane_app.h"
#include "interface/store/premium_controller.h"

namespace game {
namespace {

// Seconds.
constexpr float kPremiumGap = 90'000;
constexpr float kNoticeWaitDelay = 0.1f;
constexpr float kNoticeAppearingTime = 0.5f;
constexpr int kLongestReportedTime = 100;

struct InterstitialsConfig : Asset {
    static void Describe(Schema<InterstitialsConfig>& schema) {
        schema.Field("InterstitialsInfo", &InterstitialsConfig::InterstitialsInfo);
    }

    InterstitialRemoteInfo InterstitialsInfo;
};

REGISTER_TYPE(InterstitialsConfig);

std::string_view PlacementOf(InterstitialType type) {
    switch (type) {
        case InterstitialType::Mining: return OrvaneApp::kInterstitialMining;
        case InterstitialType::PutResources: return OrvaneApp::kInterstitialPutResources;
        case InterstitialType::LevelCompleted: return OrvaneApp::kInterstitialLevelCompleted;
        case InterstitialType::PutResourcesOnMainBuilding: return OrvaneApp::kInterstitialResourcesOnMain;
    }
    return {};
}

}  // namespace

void InterstitialRemoteInfo::Describe(Schema<InterstitialRemoteInfo>& schema) {
    schema.Field("firstInterstitialAppear", &InterstitialRemoteInfo::firstInterstitialAppear);
    schema.Field("nextInterstitialAppear", &InterstitialRemoteInfo::nextInterstitialAppear);
    schema.Field("freeInventoryToShowOnMine", &InterstitialRemoteInfo::freeInventoryToShowOnMine);
    schema.Field("showOnMine", &InterstitialRemoteInfo::showOnMine);
    schema.Field("countResourcesOnFactory", &InterstitialRemoteInfo::countResourcesOnFactory);
    schema.Field("showOnPutResources", &InterstitialRemoteInfo::showOnPutResources);
    schema.Field("showOnLevelCompleted", &InterstitialRemoteInfo::showOnLevelCompleted);
    schema.Field("showOnPutResourcesOnMain", &InterstitialRemoteInfo::showOnPutResourcesOnMain);
}

InterstitialsController::InterstitialsController() {
    // If the asset does not load, the defaults of the struct stay: a first gap of 90 seconds and
    // every moment switched off.
    if (const auto* config = Assets::Load<InterstitialsConfig>("Configs/InterstitialsConfig")) {
        info = config->InterstitialsInfo;
    }
    nextAllowShowInterstitialTime = Time::Now() + static_cast<float>(info.firstInterstitialAppear);
}

void InterstitialsController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::interstitialsInfo, info, RemoteFallback::AuthoredValues);
}

void InterstitialsController::ShowInterstitial(InterstitialType type) {
    if (!IsGateOpen()) return;
    if (Game::PremiumController().IsPremium()) {
        // This is 25 hours of game time, so later calls end at the gate.
        // UpdateNextInterstitialTime may overwrite it with the normal gap, and the premium check
        // then runs again.
        nextAllowShowInterstitialTime = Time::Now() + kPremiumGap;
        return;
    }
    if (!AbleShow(type)) return;

    // Taken before the notice, so the time of the notice is part of the seconds reported in
    // OnClosed.
    interstitialAppearTime = WallClock::Now();
    // Closing the gate before the ad starts stops a second request during the notice. OnClosed
    // moves it again: with a gap of 60, a request at 100 sets 160, and a close at 130 sets 190.
    UpdateNextInterstitialTime();
    const auto show = [this, type] {
        Orvane::showInterstitial(PlacementOf(type), {this, &InterstitialsController::OnClosed});
    };
    if (type == InterstitialType::LevelCompleted) {
        show();
    } else {
        Game::FadeUI().ShowAds({this, show}, kNoticeWaitDelay, kNoticeAppearingTime);
    }
}

bool InterstitialsController::AbleShowMineAds() const {
    return AbleShow(InterstitialType::Mining);
}

bool InterstitialsController::AbleShowOnPutResourcesOnMainBuilding() const {
    return AbleShow(InterstitialType::PutResourcesOnMainBuilding);
}

void InterstitialsController::UpdateNextInterstitialTime() {
    nextAllowShowInterstitialTime = Time::Now() + static_cast<float>(info.nextInterstitialAppear);
}

bool InterstitialsController::IsGateOpen() const {
    return Time::Now() >= nextAllowShowInterstitialTime;
}

bool InterstitialsController::IsSwitchedOn(InterstitialType type) const {
    switch (type) {
        case InterstitialType::Mining: return info.showOnMine;
        case InterstitialType::PutResources: return info.showOnPutResources;
        case InterstitialType::LevelCompleted: return info.showOnLevelCompleted;
        case InterstitialType::PutResourcesOnMainBuilding: return info.showOnPutResourcesOnMain;
    }
    return false;
}

bool InterstitialsController::AbleShow(InterstitialType type) const {
    // The gate is tested here too because the AbleShow queries do not pass through
    // ShowInterstitial. Availability is asked last, once the two local tests have passed.
    return IsSwitchedOn(type) && IsGateOpen() && Orvane::isInterstitialAvailable(PlacementOf(type));
}

void InterstitialsController::OnClosed() {
    UpdateNextInterstitialTime();
    Game::FadeUI().Deactivate();
    // Adding 1.0 makes the sum a double, which does not overflow at the largest int.
    countOfShowsInterstitials.SetValue(TruncateToInt(CountOfShowsInterstitials() + 1.0));
    const int seconds = TruncateToInt(WallClock::Now().SecondsSince(interstitialAppearTime));
    // A time of 250 seconds becomes 100. There is no lower bound, so a wall clock that was set
    // back gives a negative number, which listeners must expect.
    OnInterstitialTimePassed.Invoke(std::min(seconds, kLongestReportedTime));
}

}  // namespace game

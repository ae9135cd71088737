/*
 * Passes the game's calls on to the installed SDK, which keeps the state of ads, texts and
 * account. Analytics calls first become an event name with named parameters, and all of them leave
 * through `Track`. The game configuration is the one thing kept here: it is copied from the remote
 * configuration once the SDK is ready, and served from that copy afterwards.
 */
#include "interface/sdk/orvane.h"

#include "services/sdk.h"

namespace game {
namespace {

services::Sdk& Sdk() {
    return services::InstalledSdk();
}

void Track(std::string_view event, const std::vector<services::AnalyticsParameter>& parameters) {
    Sdk().Analytics().Track(event, parameters);
}

void TrackSoftMoney(std::string_view event, int amount, int total, std::string_view place) {
    std::vector<services::AnalyticsParameter> parameters{{"amount", amount}, {"total", total}};
    // An empty place is left out of the event, so an income of 50 to a total of 150 without a
    // place sends just the amount and the total.
    if (!place.empty()) parameters.push_back({"place", place});
    Track(event, parameters);
}

struct GameConfigCache {
    OrvaneGameConfig config;
    bool isFilled = false;
};

}  // namespace

void Orvane::init(const OrvaneConfig& config) {
    Sdk().Start(config.appKey);
}

bool Orvane::isInitialized() {
    return Sdk().IsInitialized();
}

const OrvaneGameConfig& Orvane::gameConfig() {
    GameConfigCache& cache = PerRuntime<GameConfigCache>();
    // Until the SDK is ready, each call checks again and returns defaults. The first call after
    // that fills the record, and later ones do not read the remote configuration again. The record
    // is replaced in place, so values copied out of it earlier stay at their defaults.
    if (!cache.isFilled && isInitialized()) cache = {OrvaneGameConfig::From(Sdk().RemoteConfig()), true};
    return cache.config;
}

std::string Orvane::Localize(std::string_view key, std::initializer_list<std::string> values) {
    // The values arrive as text, since `getLocalizedString` has already formatted them.
    return Sdk().Texts().Get(key, values);
}

void Orvane::showBanner() {
    Sdk().Ads().ShowBanner();
}

bool Orvane::isInterstitialAvailable(std::string_view placement) {
    return Sdk().Ads().IsInterstitialAvailable(placement);
}

bool Orvane::showInterstitial(std::string_view placement, Callback<> onClosed) {
    return Sdk().Ads().ShowInterstitial(placement, std::move(onClosed));
}

bool Orvane::isRewardedAvailable(std::string_view placement) {
    return Sdk().Ads().IsRewardedAvailable(placement);
}

void Orvane::showRewarded(std::string_view placement, Callback<bool> onClosed) {
    // Nothing is returned, unlike for an interstitial, so a caller learns the outcome only through
    // `onClosed`.
    Sdk().Ads().ShowRewarded(placement, std::move(onClosed));
}

void Orvane::trackAplicationLoaded() {
    Track("application_loaded", {});
}

void Orvane::trackEvent(std::string_view name, int first, int second, std::string_view text) {
    // The parameter names are the same for every event sent this way, so the order of the two
    // numbers carries their meaning.
    Track(name, {{"value1", first}, {"value2", second}, {"text", text}});
}

void Orvane::trackLevelStarted(std::string_view tag, int number) {
    Track("level_started", {{"tag", tag}, {"number", number}});
}

void Orvane::trackLevelCompleted(std::string_view tag, int number, int score) {
    Track("level_completed", {{"tag", tag}, {"number", number}, {"score", score}});
}

void Orvane::trackTutorialStep(std::string_view tutorial, std::string_view step) {
    Track("tutorial_step", {{"tutorial", tutorial}, {"step", step}});
}

void Orvane::trackRewardedOffer(std::string_view placement, std::string_view extra) {
    // `extra` is sent even when it is empty, unlike the place of soft money.
    Track("rewarded_offer", {{"placement", placement}, {"extra", extra}});
}

void Orvane::trackSoftIncome(int amount, int total, std::string_view place) {
    TrackSoftMoney("soft_income", amount, total, place);
}

void Orvane::trackSoftOutcome(int amount, int total, std::string_view place) {
    // The amount goes out as given; the event's name, not a sign, tells spending from income.
    TrackSoftMoney("soft_outcome", amount, total, place);
}

void Orvane::trackPurchase(std::string_view productId, std::string_view price) {
    // The price travels as the caller's text, not as a number.
    Track("purchase", {{"product", productId}, {"price", price}});
}

bool Orvane::isPremium() {
    // Asked afresh on each call, so no copy here has to follow `enablePremium`.
    return Sdk().Account().IsPremium();
}

void Orvane::enablePremium() {
    Sdk().Account().EnablePremium();
}

bool Orvane::showRateAppPopup() {
    return Sdk().Account().ShowRatingPopup();
}

void Orvane::OpenSupportPage() {
    Sdk().Account().OpenSupportPage();
}

std::string Orvane::GetPrivacyPolicyLink() {
    return Sdk().Account().PrivacyPolicyLink();
}

void Orvane::revokeGdprConsent() {
    Sdk().Account().RevokeConsent();
}

}  // namespace game

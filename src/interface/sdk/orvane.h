#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/localization/localize_keys.h"
#include "interface/sdk/orvane_game_config.h"

namespace game {

/// The languages that the services SDK can be told to use in place of the system's.
enum class OrvaneLanguage { English = 10 };

/// What the services SDK is started with. The game sets only the key; the rest keep their start values, and the
/// local services read nothing but the key.
struct OrvaneConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool attributionConfigUpdate = false;
    std::function<void()> remoteConfigUpdated;
    std::function<void()> showNoAdsOffer;
    std::function<void(const std::string&)> notificationTokenReceived;
    OrvaneLanguage overrideSystemLanguage = OrvaneLanguage::English;
    int32_t overrideAnalyticSegment = -1;  ///< -1: the SDK picks the segment.
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool customNotificationRequest = false;
    bool useCustomGdprConsentPopup = false;
};

/// The game's only door to the publisher's services SDK. Every operation forwards at once.
class Orvane {
public:
    Orvane() = delete;

    static void init(const OrvaneConfig& config);
    /// True from the moment the remote configuration and the texts are ready.
    static bool isInitialized();
    /// Holds only defaults until `isInitialized`.
    static const OrvaneGameConfig& gameConfig();

    /// The text of a key, with "{0}", "{1}", ... replaced by the values, which may be texts or numbers.
    template <class... Values>
    static std::string getLocalizedString(std::string_view key, const Values&... values) {
        return Localize(key, {fmt::to_string(values)...});
    }

    // Ads. A callback runs once, when its ad closes, unless its owner is gone by then.
    static void showBanner();
    static bool isInterstitialAvailable(std::string_view placement);
    static bool showInterstitial(std::string_view placement, Callback<> onClosed);
    static bool isRewardedAvailable(std::string_view placement);
    /// `onClosed` learns whether the reward was earned.
    static void showRewarded(std::string_view placement, Callback<bool> onClosed);

    // Analytics.
    static void trackAplicationLoaded();
    static void trackEvent(std::string_view name, int first, int second, std::string_view text);
    static void trackLevelStarted(std::string_view tag, int number);
    static void trackLevelCompleted(std::string_view tag, int number, int score);
    static void trackTutorialStep(std::string_view tutorial, std::string_view step);
    static void trackRewardedOffer(std::string_view placement, std::string_view extra = {});
    static void trackSoftIncome(int amount, int total, std::string_view place = {});
    static void trackSoftOutcome(int amount, int total, std::string_view place = {});
    static void trackPurchase(std::string_view productId, std::string_view price);

    // The player's account.
    static bool isPremium();
    static void enablePremium();
    /// Whether the popup was shown.
    static bool showRateAppPopup();
    static void OpenSupportPage();
    static std::string GetPrivacyPolicyLink();
    static void revokeGdprConsent();

private:
    static std::string Localize(std::string_view key, std::initializer_list<std::string> values);
};

/// What a record holds before its remote key is read, and so keeps when the key's text is refused.
enum class RemoteFallback {
    Defaults,        ///< The values of its type.
    AuthoredValues,  ///< Values that the content gives: a config's record, or a component's fields.
};

/// How every remote key is read: the parsed record replaces `record` as a whole, and the result is true.
/// An empty text or "null" keeps the record; so does a text that does not parse or holds a value that does not fit,
/// which is logged with the key, the place in it and what is kept, as in
/// "remote gemsData.levels[2].questsReward: expected a number of at least 0, found -1; the record keeps its defaults".
///
///     ReadRemoteRecord(&OrvaneGameConfig::abInfo, remoteData);
template <class T>
bool ReadRemoteRecord(std::string OrvaneGameConfig::*key, T& record, RemoteFallback kept = RemoteFallback::Defaults) {
    try {
        const std::string& text = Orvane::gameConfig().*key;
        std::optional<T> parsed = ParseRecord<T>(text, fmt::format("remote {}", OrvaneGameConfig::NameOf(key)));
        if (parsed) record = std::move(*parsed);
        return parsed.has_value();
    } catch (const ContentError& error) {
        Log::Error("{}; the record keeps its {}", error.what(),
                   kept == RemoteFallback::Defaults ? "defaults" : "authored values");
        return false;
    }
}

/// The same for a record that does not exist until its key has been read.
template <class T>
bool ReadRemoteRecord(std::string OrvaneGameConfig::*key, std::optional<T>& record) {
    T parsed;
    if (!ReadRemoteRecord(key, parsed)) return false;
    record = std::move(parsed);
    return true;
}

}  // namespace game

/*
 * Plays the part of an ad network with one banner that survives scene changes and with cards
 * opened as sheets. Both kinds of card go through ShowCard, which reports the outcome to the
 * callback, and Step has to keep running for the banner to go when premium begins.
 */
#include "services/local/local_ads.h"

#include "engine/scene/template.h"
#include "services/local/local_settings.h"
#include "services/local/sheet.h"

namespace services {

void LocalAds::ShowBanner() {
    if (banner || !conditions.adsAvailable || account.IsPremium()) return;
    banner = engine::Instantiate("Services/Banner");
    if (banner) banner->KeepAcrossScenes();
}

void LocalAds::Step() {
    if (banner && account.IsPremium()) engine::Destroy(banner);
}

bool LocalAds::IsInterstitialAvailable(std::string_view /*placement*/) const {
    return conditions.adsAvailable;
}

bool LocalAds::ShowInterstitial(std::string_view /*placement*/, std::function<void()> onClosed) {
    return ShowCard("Services/InterstitialCard", LocalSettings::Get().interstitialSeconds,
                    [onClosed](bool /*watched*/) { onClosed(); });
}

bool LocalAds::IsRewardedAvailable(std::string_view /*placement*/) const {
    return conditions.adsAvailable;
}

void LocalAds::ShowRewarded(std::string_view /*placement*/, std::function<void(bool)> onClosed) {
    ShowCard("Services/RewardedCard", LocalSettings::Get().rewardedSeconds, std::move(onClosed));
}

bool LocalAds::ShowCard(std::string_view templatePath, float seconds, std::function<void(bool)> onClosed) const {
    const bool works = conditions.adsAvailable && !conditions.adsFail;
    // The callback is copied, not moved, because Sheet::Open drops it on failure and it is still
    // needed below.
    const engine::Ref<Sheet> card = works ? Sheet::Open(templatePath, onClosed) : nullptr;
    if (card) {
        card.As<AdCard>()->StartCountdown(seconds);
    } else {
        // Runs before this method returns, so a caller hears of the closing before it sees the
        // false result.
        onClosed(false);
    }
    return static_cast<bool>(card);
}

}  // namespace services

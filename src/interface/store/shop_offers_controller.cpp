/*
 * Decides when the no-ads button and popup may appear, from the remote settings, the count of
 * shown interstitials, the premium state and a stored cool-down. The settings keep the defaults of
 * their struct until OnOrvaneInitialized reads the remote record. NoAdsOfferIsShowed must be
 * called for each showing of the popup, because it alone moves the counter and restarts the
 * cool-down that AbleShowNoAdsOffer tests.
 */
#include "interface/store/shop_offers_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/sdk/orvane.h"
#include "interface/store/premium_controller.h"

namespace game {

void OfferRemoteInfo::Describe(Schema<OfferRemoteInfo>& schema) {
    schema.Field("name", &OfferRemoteInfo::name);
    schema.Field("value", &OfferRemoteInfo::value).AtLeast(0);
    schema.Field("noAds", &OfferRemoteInfo::noAds);
}

void ShopOffersRemoteData::Describe(Schema<ShopOffersRemoteData>& schema) {
    schema.Field("ShowNoAdsOnStart", &ShopOffersRemoteData::ShowNoAdsOnStart);
    schema.Field("InterstitialsToNoAdsOffer", &ShopOffersRemoteData::InterstitialsToNoAdsOffer);
    schema.Field("HoursOfOffer", &ShopOffersRemoteData::HoursOfOffer);
    schema.Field("PercentOfOffer", &ShopOffersRemoteData::PercentOfOffer);
    schema.Field("TicketsOnNoAdsOffer", &ShopOffersRemoteData::TicketsOnNoAdsOffer).AtLeast(0);
    schema.Field("SecondsToAutoOffer", &ShopOffersRemoteData::SecondsToAutoOffer);
    schema.Field("TicketsOnTicketsOffer", &ShopOffersRemoteData::TicketsOnTicketsOffer).AtLeast(0);
    schema.Field("AdsButtonPopTime", &ShopOffersRemoteData::AdsButtonPopTime);
    schema.Field("offers", &ShopOffersRemoteData::offers);
}

std::optional<DateTime> OfferCooldown::Stamp() const {
    return DateTime::FromBinaryText(Prefs::GetString(key));
}

bool OfferCooldown::HasRunOut() const {
    const std::optional<DateTime> stamp = Stamp();
    // With the default 7200 seconds, Start stores a time 7200 ahead, and this turns true once more
    // than 14400 seconds have passed since Start. A missing stamp gives false, so callers ask
    // WasStarted separately.
    return stamp && WallClock::UtcNow().SecondsSince(*stamp) > Game::ShopOffersController().Data().SecondsToAutoOffer;
}

void OfferCooldown::Start() const {
    const DateTime stamp = WallClock::UtcNow().AddSeconds(Game::ShopOffersController().Data().SecondsToAutoOffer);
    Prefs::SetString(key, stamp.ToBinaryText());
    Prefs::Flush();
}

void ShopOffersController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::offersInfo, data);
}

const OfferRemoteInfo* ShopOffersController::GetRemoteInfo(std::string_view name) const {
    const auto found = std::ranges::find(data.offers, name, &OfferRemoteInfo::name);
    // Points into data.offers, so the result must not be kept across a change of that list.
    return found == data.offers.end() ? nullptr : &*found;
}

bool ShopOffersController::CountToShowNoAdsOnInterstitialEnough() const {
    return Game::InterstitialsController().CountOfShowsInterstitials() >= data.InterstitialsToNoAdsOffer;
}

bool ShopOffersController::CanShowNoAdsButton() const {
    // ShowNoAdsOnStart lifts the wait for the button alone; the popup in AbleShowNoAdsOffer still
    // needs the interstitials, 3 by default.
    return (data.ShowNoAdsOnStart || CountToShowNoAdsOnInterstitialEnough()) && !Game::PremiumController().IsPremium();
}

bool ShopOffersController::AbleShowNoAdsOffer() const {
    // A popup that was never shown has no stamp, and HasRunOut would be false for it, so the first
    // showing is let through by WasStarted.
    return CountToShowNoAdsOnInterstitialEnough() && (!noAdsCooldown.WasStarted() || noAdsCooldown.HasRunOut());
}

void ShopOffersController::NoAdsOfferIsShowed() {
    // The sum is made in double, where adding one to the largest int does not overflow.
    countOfShowsNoAdsOffer.SetValue(TruncateToInt(CountOfShowsNoAdsOffer() + 1.0));
    noAdsCooldown.Start();
}

}  // namespace game

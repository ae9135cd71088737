#pragma once

#include "engine/core/date_time.h"
#include "foundation/prefs/pref_value.h"
#include "foundation/prelude.h"

namespace game {

/// Remote values for one product.
struct OfferRemoteInfo {
    static void Describe(Schema<OfferRemoteInfo>& schema);

    std::string name;  ///< The product's id.
    int value = 0;     ///< The gems or tickets that it gives.
    bool noAds = false;
};

/// The record of the remote key "offersInfo".
struct ShopOffersRemoteData {
    static void Describe(Schema<ShopOffersRemoteData>& schema);

    bool ShowNoAdsOnStart = false;  ///< The no-ads button does not wait for the interstitials.
    int InterstitialsToNoAdsOffer = 3;
    int HoursOfOffer = 72;
    int PercentOfOffer = 50;
    int TicketsOnNoAdsOffer = 15;
    int SecondsToAutoOffer = 7200;
    int TicketsOnTicketsOffer = 25;
    int AdsButtonPopTime = 36;  ///< Game seconds between two pulses of the no-ads button.
    std::vector<OfferRemoteInfo> offers;
};

/// The stored time that keeps a popup from coming back too soon.
class OfferCooldown {
public:
    explicit OfferCooldown(std::string key) : key(std::move(key)) {}

    /// False too when what is stored is not a date.
    bool WasStarted() const { return Stamp().has_value(); }
    /// The stamp lies one cool-down ahead and must be one cool-down old: an offer returns after two.
    bool HasRunOut() const;
    void Start() const;

private:
    std::optional<DateTime> Stamp() const;

    std::string key;
};

/// The settings and counters of the timed offers.
class ShopOffersController {
public:
    void OnOrvaneInitialized();

    const ShopOffersRemoteData& Data() const { return data; }
    /// By product id; null when it has no entry.
    const OfferRemoteInfo* GetRemoteInfo(std::string_view name) const;

    bool CountToShowNoAdsOnInterstitialEnough() const;
    int CountOfShowsNoAdsOffer() const { return countOfShowsNoAdsOffer.Value(); }
    bool CanShowNoAdsButton() const;
    bool AbleShowNoAdsOffer() const;
    /// Counts a showing of the no-ads popup, and starts its cool-down.
    void NoAdsOfferIsShowed();

private:
    ShopOffersRemoteData data;
    PrefIntValue countOfShowsNoAdsOffer{"PP-cnoasfx", 0};
    OfferCooldown noAdsCooldown{"ndsskplsfs"};
};

}  // namespace game

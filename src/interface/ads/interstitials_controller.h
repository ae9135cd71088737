#pragma once

#include "engine/core/date_time.h"
#include "foundation/prefs/pref_value.h"
#include "foundation/prelude.h"

namespace game {

/// The moments of play at which an interstitial may come.
enum class InterstitialType { Mining = 0, PutResources = 1, LevelCompleted = 2, PutResourcesOnMainBuilding = 3 };

/// The record of "Configs/InterstitialsConfig", and of the remote key "interstitialsInfo" that replaces it.
struct InterstitialRemoteInfo {
    static void Describe(Schema<InterstitialRemoteInfo>& schema);

    int firstInterstitialAppear = 90;  ///< Game seconds from the start. Only the authored value counts.
    int nextInterstitialAppear = 60;   ///< Game seconds between two.
    int freeInventoryToShowOnMine = 10;
    bool showOnMine = false;
    int countResourcesOnFactory = 10;
    bool showOnPutResources = false;
    bool showOnLevelCompleted = false;
    bool showOnPutResourcesOnMain = false;
};

/// Decides whether an interstitial may be shown, and tells the game how much time one took.
class InterstitialsController : public Trackable {
public:
    InterstitialsController();

    void OnOrvaneInitialized();

    /// Does nothing before the time gate, for a premium player, for a moment that is switched off, or without an ad.
    void ShowInterstitial(InterstitialType type);
    bool AbleShowMineAds() const;
    bool AbleShowOnPutResourcesOnMainBuilding() const;
    /// Moves the time gate one full gap ahead.
    void UpdateNextInterstitialTime();

    /// How many have closed in the life of the installation.
    int CountOfShowsInterstitials() const { return countOfShowsInterstitials.Value(); }
    int CountPutResourcesToShow() const { return info.countResourcesOnFactory; }
    int CountFreeBackpackSlotsToShow() const { return info.freeInventoryToShowOnMine; }
    bool ShowAdsOnPutOnMainBuilding() const { return info.showOnPutResourcesOnMain; }

    /// With the whole seconds that the interstitial took, at most 100. Listeners ignore 0 and less.
    Event<int> OnInterstitialTimePassed;

private:
    bool IsGateOpen() const;
    bool IsSwitchedOn(InterstitialType type) const;
    bool AbleShow(InterstitialType type) const;
    void OnClosed();

    InterstitialRemoteInfo info;
    PrefIntValue countOfShowsInterstitials{"Inttntsfk", 0};
    float nextAllowShowInterstitialTime = 0;  ///< On the game clock.
    DateTime interstitialAppearTime;
};

}  // namespace game

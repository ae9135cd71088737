/*
 * Checks when an interstitial may appear, how its notice behaves and how many seconds are reported
 * once it closes. The constructor writes the config, a test then sets its own conditions, and
 * Start brings up the services and begins to record the reported seconds. Time is stepped to
 * either side of each limit, and an open sheet is the sign that an ad was shown.
 */
#include "engine/ui/label.h"
#include "interface/ads/ads_fade_panels.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/store/premium_controller.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class InterstitialsTest : public GameTest {
protected:
    InterstitialsTest() {
        // Coarse frames of 20 to the second keep the long waits short to run.
        frameSeconds = 0.05f;
        WriteContent("assets/Configs/InterstitialsConfig.json", R"({"InterstitialsInfo": {
            "firstInterstitialAppear": 9, "nextInterstitialAppear": 6, "showOnLevelCompleted": true, "showOnMine": true}})");
    }

    // Left to each test to call, so that remote values or a restart can come first.
    void Start() {
        StartServices();
        Ads().OnInterstitialTimePassed.Subscribe(&listener, [this](int seconds) { reported.push_back(seconds); });
    }

    static InterstitialsController& Ads() { return Game::InterstitialsController(); }

    // Takes no step between the request and the check, so the ad has to open within the call.
    static bool ShowsAtOnce() {
        Ads().ShowInterstitial(InterstitialType::LevelCompleted);
        return IsSheetOpen();
    }

    Trackable listener;
    std::vector<int> reported;
};

TEST_F(InterstitialsTest, TheGateOpensAfterTheFirstWaitAndThenOneGapAfterEachClose) {
    Start();
    StepSeconds(8.5f);
    EXPECT_FALSE(ShowsAtOnce());
    StepSeconds(1);
    // This moment is not switched on in the config above.
    Ads().ShowInterstitial(InterstitialType::PutResources);
    Conditions().adsAvailable = false;
    EXPECT_FALSE(ShowsAtOnce());
    Conditions().adsAvailable = true;
    ASSERT_TRUE(ShowsAtOnce()) << "neither a moment that is off nor a missing ad moves the gate";

    // The reported time is capped: 250 seconds on screen count as 100.
    StepSeconds(250);
    WatchAd();
    EXPECT_THAT(reported, ElementsAre(100));
    // The gap of 6 s runs from the close of the ad, so it is still shut after 5.5 s and open after
    // 6.5 s.
    StepSeconds(5.5f);
    EXPECT_FALSE(ShowsAtOnce());
    StepSeconds(1);
    EXPECT_TRUE(ShowsAtOnce());

    Restart();
    // The count outlives the restart. It does not include the second ad, which was still open at
    // that point.
    EXPECT_EQ(Ads().CountOfShowsInterstitials(), 1);
}

TEST_F(InterstitialsTest, PremiumStopsThemInLaterRunsToo) {
    Game::PremiumController().EnablePremium();
    Restart();
    Start();
    StepSeconds(10);
    EXPECT_FALSE(ShowsAtOnce());
    EXPECT_FALSE(Ads().AbleShowMineAds());
}

TEST_F(InterstitialsTest, TheFirstNoticeIsTheBigOneAndLaterOnesCountInWords) {
    Start();
    StepSeconds(10);
    Ads().ShowInterstitial(InterstitialType::Mining);
    StepSeconds(3);
    EXPECT_TRUE(FindComponent<AdsFadePanelBig>());
    EXPECT_FALSE(IsSheetOpen());
    WatchAd();
    EXPECT_FALSE(FindComponent<AdsFadePanelBase>());
    EXPECT_THAT(reported, ElementsAre(6)) << "the notice's seconds count with the ad's";

    // Waits out the 6 s gap, as the notice appears only when an ad may be shown.
    StepSeconds(7);
    Ads().ShowInterstitial(InterstitialType::Mining);
    StepSeconds(1.2f);
    EXPECT_EQ(FindComponent<AdsFadePanelSmall>()->Object().GetComponentInChildren<Label>()->Text(), "Ad break in 3");
}

TEST_F(InterstitialsTest, ANoticeWithoutATimerWaitsForAPressAndStartsOneAd) {
    SetRemote("adsFadeInfo", R"({"showTimer": false})");
    Start();
    StepSeconds(10);
    Ads().ShowInterstitial(InterstitialType::Mining);
    StepSeconds(10);
    EXPECT_FALSE(IsSheetOpen());

    const Ref<AdsFadePanelBig> notice = FindComponent<AdsFadePanelBig>();
    Press("ShowAds");
    // Called once while the ad is open and again after it has closed. Neither may start another,
    // so a single report is expected.
    notice->ShowAds();
    SkipAd();
    notice->ShowAds();
    EXPECT_FALSE(IsSheetOpen());
    EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace game

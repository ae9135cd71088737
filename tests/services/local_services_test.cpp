/*
 * Drives the game through its service calls and checks what a player or a reader of the log would
 * notice: filled texts, defaults behind broken settings, the analytics file, ads, refused sheets
 * and the banner's strip. Tests that change content write it first and then restart, because a
 * file is read once in a run. Errors provoked on purpose are claimed with `ExpectError`, since the
 * fixture fails a test that leaves one over.
 */
#include "engine/content/asset_store.h"
#include "engine/core/date_time.h"
#include "engine/core/screen.h"
#include "engine/scene/application.h"
#include "engine/storage/data_folder.h"
#include "foundation/levels/in_game_controller_base.h"
#include "interface/sdk/orvane.h"
#include "services/local/local_analytics.h"
#include "services/local/sheet.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using LocalServicesTest = GameTest;

TEST_F(LocalServicesTest, ValuesFillTheirSlotsAndAreNotThemselvesSearched) {
    // Slot 1 comes before slot 0, slot 2 has no value and the last brace never closes. The value
    // "{0}" lands in slot 1 and must stay as it is, not turn into 7.
    WriteContent("texts/en/test.json", R"({"SLOTS": "{1} and {0}, {2}{"})");
    Restart();
    EXPECT_EQ(Orvane::getLocalizedString("SLOTS", 7, "{0}"), "{0} and 7, {2}{");
    EXPECT_EQ(Orvane::getLocalizedString("NO_SUCH_KEY"), "NO_SUCH_KEY");
    ExpectError("NO_SUCH_KEY");
}

TEST_F(LocalServicesTest, WithBrokenSettingsTheyServeOnTheirDefaults) {
    WriteContent("assets/Configs/LocalServices.json", R"({"interstitialSeconds": )");
    Restart();
    StartGame();
    EXPECT_TRUE(FindComponent<InGameControllerBase>());
    EXPECT_GE(ExpectError("assets/Configs/LocalServices.json:1"), 1);
    ExpectError("NoProductsAvailable");
}

TEST_F(LocalServicesTest, AnalyticsKeepsTheNewestWholeLinesAndStopsWithoutConsent) {
    constexpr int kEvents = 1500;
    // The quote and the line break must be escaped, or one event would spread over two lines. 1500
    // events of over 500 characters come to more than 750,000 bytes.
    for (int i = 0; i < kEvents; ++i) Orvane::trackEvent("filler", i, 0, std::string(500, 'x') + "\"\n");
    EXPECT_LE(DataFolder::Info("analytics.jsonl")->length, services::LocalAnalytics::kMaxBytes);

    Orvane::revokeGdprConsent();
    Restart();
    Orvane::trackEvent("filler", -1, 0, "");
    const std::vector<Json> kept = AnalyticsEvents("filler");
    // The last value is 1499, so the event sent after consent was revoked, with value -1, left no
    // line even after a restart. If 1000 lines were kept, the first would have to hold 500.
    EXPECT_EQ(kept.back().At("value1").Integer(), kEvents - 1);
    EXPECT_EQ(kept.front().At("value1").Integer(), kEvents - std::ssize(kept));
}

TEST_F(LocalServicesTest, AnAdPausesTheGameWhileTheWallClockRuns) {
    StartServices();
    std::vector<bool> results;
    const Trackable owner;
    const float gameTime = Time::Now();
    const DateTime start = WallClock::Now();
    Orvane::showRewarded("any", {&owner, [&](bool earned) { results.push_back(earned); }});
    StepSeconds(4);
    EXPECT_FALSE(FindButton("Accept")) << "the countdown is still running";
    // Game time may not move at all during the ad, while the wall clock gets a tolerance of 0.1
    // seconds.
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_NEAR(WallClock::Now().SecondsSince(start), 4, 0.1);

    WatchAd();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_THAT(results, ::testing::ElementsAre(true));
}

// The game waits behind a sheet, so one that nobody could answer must never open.
TEST_F(LocalServicesTest, ASheetThatCouldNotBeAnsweredIsRefusedAndTheGameGoesOn) {
    const Trackable owner;
    const auto showAd = [&] {
        // Starting from true, a false result proves that the callback ran before `showRewarded`
        // returned.
        bool shown = true;
        Orvane::showRewarded("any", {&owner, [&](bool earned) { shown = earned; }});
        return shown;
    };
    struct Case {
        std::string_view sheet, authored, broken, complaint;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"RewardedCard", R"("order": 300)", R"("order": 0)", "a canvas whose order is above that of every other",
         showAd},
        {"RatingPopup", R"("size": [0, 180])", R"("size": [-99999, -99999])", "its buttons on the screen",
         &Orvane::showRateAppPopup},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.sheet);
        const std::string path = fmt::format("templates/Services/{}.json", each.sheet);
        std::string text = *ReadFile(PerRuntime<AssetStore>().FindFile(path));
        // If the shipped template no longer holds the authored text, `find` gives `npos` and
        // `replace` throws, so the case cannot pass on an unbroken sheet.
        text.replace(text.find(each.authored), each.authored.size(), each.broken);
        WriteContent(path, text);
        Restart();
        // Every boot switches the rating off again, so this has to follow the restart.
        Conditions().ratingAvailable = true;
        StartGame();
        EXPECT_FALSE(each.open());
        ExpectError(fmt::format("{}: a sheet needs {}", path, each.complaint));
        EXPECT_FALSE(Application::IsPaused());
        StepSeconds(1);
        EXPECT_FALSE(FindComponent<services::Sheet>());
    }
}

TEST_F(LocalServicesTest, TheBannerTakesItsStripOutOfTheSafeAreaUntilThePlayerIsPremium) {
    StartServices();
    Orvane::showBanner();
    Screen::SetSize({1080, 2400});
    Screen::SetSafeArea({{0, 60}, {1080, 2300}});
    Step(3);
    // The strip is added to the inset already there: 60 + 84 = 144. The other end stays at 2300.
    EXPECT_NEAR(Screen::SafeArea().min.y, 60 + 84, 0.5f);
    EXPECT_EQ(Screen::SafeArea().max.y, 2300);

    Orvane::enablePremium();
    Step();
    EXPECT_EQ(Screen::SafeArea().min.y, 60);
}

}  // namespace
}  // namespace game

/*
 * Checks what a request for a rewarded ad answers when the ad is watched, skipped, failing,
 * replaced by a ticket or outlives its caller. The fixture starts the services, then counts the
 * controller's announcements and collects the answers in call order, so a test compares the whole
 * history at once.
 */
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class RewardedTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartServices();
        Game::RewardedController().OnRewardedShowed.Subscribe(&listener, [this] { ++announced; });
    }

    void Ask(const Trackable& caller) {
        Game::RewardedController().ShowRewarded(RewardType::PigMount,
                                                {&caller, [this](bool earned) { results.push_back(earned); }});
    }

    Trackable listener;
    std::vector<bool> results;
    int announced = 0;
};

TEST_F(RewardedTest, OnlyAnAdThatIsWatchedToItsEndEarns) {
    Ask(listener);
    SkipAd();
    Ask(listener);
    WatchAd();
    Conditions().adsFail = true;
    Ask(listener);
    EXPECT_THAT(results, ElementsAre(false, true, false));
    // Three requests raise the event once, so it does not fire per request.
    EXPECT_EQ(announced, 1);
}

TEST_F(RewardedTest, ATicketStandsInForAnAdThatIsNotThere) {
    Conditions().adsAvailable = false;
    EXPECT_FALSE(Game::RewardedController().RewardReady(RewardType::PigMount));
    Game::RewardedTicketsController().IncreaseTicketsIntCount(2);
    EXPECT_TRUE(Game::RewardedController().RewardReady(RewardType::PigMount));
    Ask(listener);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(announced, 1);

    Restart();
    EXPECT_EQ(Game::RewardedTicketsController().TicketsCount(), 1);
    // One of the two tickets paid for the ad and the other survived the restart; taking 4 from 1
    // stops at 0 instead of going to -3.
    Game::RewardedTicketsController().SubstractTickets(4);
    EXPECT_EQ(Game::RewardedTicketsController().TicketsCount(), 0);
}

TEST_F(RewardedTest, AnAdThatOutlivesItsCallerCallsNothing) {
    SceneObject& caller = Spawn("{}");
    Ask(caller);
    Destroy(caller);
    WatchAd();
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace game

/*
 * Checks the player's stored values: the money with its announcements and analytics, and the
 * vibration setting with its remote default. Changes go through the controllers, and Restart then
 * shows what was really stored and not just held in memory.
 */
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using PlayerDataTest = GameTest;

TEST_F(PlayerDataTest, MoneyIsStoredAnnouncedAndReportedWithTheBalanceBefore) {
    std::vector<int> announced;
    const Trackable listener;
    PlayerMoneyController& money = Game::PlayerMoneyController();
    money.OnMoneyChanged.Subscribe(&listener, [&](int balance) { announced.push_back(balance); });
    // The last argument decides about analytics only: this income is announced but not reported.
    // The single income record is therefore the next one, with total 100, the balance before its
    // 20 were added.
    money.AddMoney(100, "silent", false);
    money.AddMoney(20, "quest", true);
    money.SubstractMoney(50, "upgrade");
    EXPECT_THAT(announced, ::testing::ElementsAre(100, 120, 70));

    Restart();
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 70);
    const std::vector<Json> income = AnalyticsEvents("soft_income");
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(income[0].At("total").Integer(), 100);
    EXPECT_EQ(income[0].At("place").Text(), "quest");
    EXPECT_EQ(AnalyticsEvents("soft_outcome").at(0).At("total").Integer(), 120);
}

TEST_F(PlayerDataTest, TheBalanceStopsAtBothEnds) {
    PlayerMoneyController& money = Game::PlayerMoneyController();
    money.SubstractMoney(1, "");
    ExpectError("Wtf? Money less than zero!");
    EXPECT_EQ(money.MoneyCount(), 0);
    money.AddMoney(INT32_MAX - 1, "");
    // The sum would pass the largest 32-bit integer, so the balance stops there and does not wrap
    // to a negative number.
    money.AddMoney(5, "");
    EXPECT_EQ(money.MoneyCount(), INT32_MAX);
}

TEST_F(PlayerDataTest, TheRemoteVibrationDefaultAppliesUntilAChoiceIsStored) {
    // Starts the game afresh each time, because the remote default is taken up as the services
    // start.
    const auto vibratesAfterStart = [this] {
        Restart();
        StartServices();
        return Game::PlayerData().GameSettings().IsVibroEnabled();
    };
    EXPECT_FALSE(vibratesAfterStart());
    SetRemote("vibroDefaultValue", 1);
    EXPECT_TRUE(vibratesAfterStart());
    Game::PlayerData().GameSettings().SetVibroEnabled(false);
    // The remote value is still 1, but the stored choice goes first.
    EXPECT_FALSE(vibratesAfterStart());
}

}  // namespace
}  // namespace game

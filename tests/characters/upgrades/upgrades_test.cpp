/*
 * Checks how upgrade levels are bought, granted, stored and passed on to the units that use them.
 * The controller takes its rows from a config file, lets remote data replace them, and limits the
 * stored level to the rows there are. Helpers then hand the current value to a unit if it is the
 * player and allows that kind. Stored levels and remote data are set before the services start.
 */
#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/upgrades_helper.h"
#include "engine/storage/prefs.h"
#include "foundation/player/player_money_controller.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using enum UpgradeType;

class UpgradesTest : public GameTest {
protected:
    // Rows are indexed by level, starting at 0. A purchase charges the cost of the level being
    // entered, so the 999 in row 0 is never asked for: the first Speed upgrade costs 10.
    UpgradesTest() {
        WriteContent("assets/Configs/CharacterUpgradesConfig.json", R"({"upgrades": [
            {"UpgradeType": "Speed", "UpgradeLevels": [{"Cost": 999}, {"Value": 0.5, "Cost": 10}, {"Value": 2, "Cost": 20}]},
            {"UpgradeType": "Backpack", "UpgradeLevels": [{}, {"Value": 9}]},
            {"UpgradeType": "FactorySpeed", "UpgradeLevels": [{"Value": 1}]}]})");
    }

    static CharacterUpgradesController& Upgrades() { return Game::CharacterUpgradesController(); }
};

TEST_F(UpgradesTest, ALevelIsBoughtOrGrantedUpToTheLastRowAndKept) {
    Game::PlayerMoneyController().AddMoney(9, "");
    // The flag decides whether money is taken. With true, 9 coins are refused and 10 are used up.
    // With false, level 2 is granted on an empty purse, and the next call fails because row 2 is
    // the last.
    EXPECT_FALSE(Upgrades().UpgradeCharacteristics(Speed, true));
    Game::PlayerMoneyController().AddMoney(1, "");
    EXPECT_TRUE(Upgrades().UpgradeCharacteristics(Speed, true));
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 0);
    EXPECT_EQ(Upgrades().GetUpgradeInfo(Speed)->GetUpgradePlusValue(1), 1.5f);
    EXPECT_TRUE(Upgrades().UpgradeCharacteristics(Speed, false));
    EXPECT_FALSE(Upgrades().UpgradeCharacteristics(Speed, false));

    Restart();
    EXPECT_EQ(Prefs::GetInt("pgrdSpeed_lvsl"), 2);
    EXPECT_EQ(Upgrades().GetUpgradeCharacteristicsValue(Speed), 2);
    const std::vector<Json> events = AnalyticsEvents("UserUpgrade");
    // Two upgrades succeeded and two attempts were refused, so refusals record no event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].At("value1").Integer(), 2);
    EXPECT_EQ(events[1].At("text").Text(), "Speed");
}

TEST_F(UpgradesTest, RemoteTablesReplaceRowsAndStoredLevelsAreClampedToThem) {
    Prefs::SetInt("pgrdSpeed_lvsl", 2);
    Prefs::SetInt("pgrdFactorySpeed_lvsl", -4);
    // Speed shrinks to two rows, so the stored level 2 is treated as 1 and yields 7. The later
    // lower-case entry doesn't override it. An empty list keeps the local Backpack rows, and the
    // name with a space still matches FactorySpeed, where the stored -4 becomes level 0 and yields
    // 0.5.
    SetRemote("upgradesRemoteData", R"({"useRemoteUpgrades": true, "upgradesInfo": [
        {"name": "Speed", "Levels": [{"name": "first"}, {"Value": 7}]},
        {"name": "speed", "Levels": [{"Value": 99}]},
        {"name": "Backpack", "Levels": []},
        {"name": "Farm Capacity", "Levels": [{"Value": 99}]},
        {"name": "Factory Speed", "Levels": [{"Value": 0.5}, {"Value": 0.25}]}]})");
    StartServices();
    ExpectError("Backpack has no levels");
    ExpectError("Wtf! Level are greater than characteristics Speed!");

    EXPECT_EQ(Upgrades().GetUpgradeCharacteristicsValue(Speed), 7);
    EXPECT_TRUE(Upgrades().GetUpgrade(Speed)->MaxLevelReached());
    // The limit applies to the level in use, while the stored number stays at 2.
    EXPECT_EQ(Prefs::GetInt("pgrdSpeed_lvsl"), 2);
    EXPECT_EQ(Upgrades().GetUpgradeInfo(Backpack)->MaxLevel(), 2);
    EXPECT_EQ(Upgrades().GetUpgradeCharacteristicsValue(FactorySpeed), 0.5f);
}

TEST_F(UpgradesTest, OnlyThePlayerFollowsAndOnlyTheKindsThatItAllows) {
    SceneObject& player = Spawn(R"({"UserUnit": {"allowedUpgrades": ["Speed"]}})");
    int recalculations = 0;
    UpgradesHelper speed, backpack, bot;
    speed.Initialize(Speed, {&player, [&] { ++recalculations; }}, player);
    backpack.Initialize(Backpack, nullptr, player);
    bot.Initialize(Speed, nullptr, Spawn("{}"));

    Upgrades().UpgradeCharacteristics(Speed, false);
    Upgrades().UpgradeCharacteristics(Backpack, false);
    EXPECT_EQ(speed.UpgradedValue(), 0.5f);
    // The count is 2 although Speed was granted once, so a callback must tolerate more runs than
    // there were grants.
    EXPECT_EQ(recalculations, 2);
    EXPECT_EQ(backpack.UpgradedValue(), 0);
    EXPECT_EQ(bot.UpgradedValue(), 0);
}

}  // namespace
}  // namespace game

/*
 * Buys upgrades through both upgrade panels with money and with ads, reading a card as one string
 * of its texts joined by bars. SetUp replaces the upgrade table, so expected prices and values can
 * be traced to the numbers given there. Open starts the screen, earns the money and sets the
 * panel, so it must run before Card and Buy; remote settings are changed ahead of it.
 */
#include "interface/hud/insufficient_funds_panel.h"
#include "interface/screen_test.h"
#include "interface/upgrades/upgrade_card_base.h"
#include "interface/upgrades/upgrade_panel_component.h"
#include "interface/upgrades/upgrades_panel.h"

namespace game {
namespace {

using testing::HasSubstr;

class UpgradePanelsTest : public ScreenTest {
protected:
    void SetUp() override {
        // Written before the base SetUp, so that whatever it loads sees this table.
        WriteContent("assets/Configs/CharacterUpgradesConfig.json", R"({"upgrades": [
            {"UpgradeType": "Speed", "UpgradeLevels": [{"Value": 0.125}, {"Value": 0.135, "Cost": 10}]},
            {"UpgradeType": "Backpack", "UpgradeLevels": [{"Value": 0}, {"Value": 9, "Cost": 20}]},
            {"UpgradeType": "MineExtraChance", "UpgradeLevels": [{"Value": 0}]},
            {"UpgradeType": "FactorySpeed", "UpgradeLevels": [{"Value": 1}, {"Value": 0.9, "Cost": 30}, {"Value": 0.8, "Cost": 40}]},
            {"UpgradeType": "FarmCapacity", "UpgradeLevels": [{"Value": 3}, {"Value": 5, "Cost": 50}]}]})");
        ScreenTest::SetUp();
        SetRemote("rewardedInfo", R"({"UseUpgradeAds": false})");
    }

    void Open(int money, bool older = false) {
        Play();
        Earn(money);
        panel = older ? Ref<UpgradesPanelBase>(screen->UpgradesPanel()) : screen->UpgradePanelComponent();
        panel->Show();
        StepSeconds(1);
    }
    std::string Card(UpgradeType type) const { return Texts(*panel->CardOf(type)); }
    /// Taps where the card's price or ad button is.
    void Buy(UpgradeType type) {
        Tap(Vec2(panel->CardOf(type)->Object().FindChild("Price")->Position()));
        // An open sheet means an ad waits for WatchAd or SkipAd, so the test goes on without a
        // pause.
        if (!IsSheetOpen()) StepSeconds(1.5f);
    }

    Ref<UpgradesPanelBase> panel;
};

TEST_F(UpgradePanelsTest, CardsShowValuesAndSellLevelsUpToTheLast) {
    Open(45);
    // The step comes from the values, 0.135 less 0.125, not from the rounded totals 112% and 114%,
    // which would give 2.
    EXPECT_EQ(Card(UpgradeType::Speed), "Lvl 1|Walking speed|112%|+1%|10");
    EXPECT_EQ(Card(UpgradeType::Backpack), "Lvl 1|Backpack size|27|slots|+9|20");
    // A factory value counts down: from 1 to 0.9 is shown here as +20%, while the older panel
    // shows +10% for it.
    EXPECT_EQ(Card(UpgradeType::FactorySpeed), "Lvl 1|Factory speed|100%|+20%|30");
    EXPECT_EQ(Card(UpgradeType::FarmCapacity), "Lvl 1|Farm storage|3|slots|+2|50");

    Buy(UpgradeType::FactorySpeed);
    Buy(UpgradeType::Speed);
    Buy(UpgradeType::Speed);
    // 45 less 30 less 10 leaves 5; the second tap on Speed finds the last level and costs nothing.
    EXPECT_EQ(Money(), 5);
    EXPECT_EQ(Card(UpgradeType::FactorySpeed), "Lvl 2|Factory speed|120%|+20%|40");
    EXPECT_EQ(Card(UpgradeType::Speed), "Lvl 2|Walking speed|114%|Max level");

    Buy(UpgradeType::Backpack);
    EXPECT_EQ(Money(), 5);
    // With 5 against a price of 20 nothing is sold and the panel gives way to the notice; the
    // older panel stays open in the same case.
    EXPECT_FALSE(panel->Object().IsActive());
    EXPECT_THAT(Texts(*screen->InsufficientFundsPanel()), HasSubstr("Opens on level 5"));
}

TEST_F(UpgradePanelsTest, AnAdGivesALevelOrGemsOnlyWhenWatched) {
    SetRemote("rewardedInfo", R"({"UseUpgradeAds": true, "AmountGemsForViewingAdsInBiomes": [25, 90]})");
    Open(5);
    Buy(UpgradeType::Backpack);
    SkipAd();
    StepSeconds(1.5f);
    EXPECT_EQ(Card(UpgradeType::Backpack), "Lvl 1|Backpack size|27|slots|+9|Free|20");
    Buy(UpgradeType::Backpack);
    WatchAd();
    EXPECT_THAT(Card(UpgradeType::Backpack), HasSubstr("Lvl 2|Backpack size|36|"));
    EXPECT_EQ(Money(), 5);

    Press("GemsForAd");
    WatchAd();
    // 5 and the first entry of the list, 25, make 30.
    EXPECT_EQ(Money(), 30);
    EXPECT_THAT(Card(UpgradeType::FactorySpeed), HasSubstr("|30"));

    Conditions().adsAvailable = false;
    Press("GemsForAd");
    EXPECT_TRUE(screen->AdsNotReadyAnimator()->Object().IsActive());
}

TEST_F(UpgradePanelsTest, AnEmptyBonusListPaysNothing) {
    SetRemote("rewardedInfo", R"({"AmountGemsForViewingAdsInBiomes": []})");
    Open(0);
    Press("GemsForAd");
    WatchAd();
    EXPECT_EQ(Money(), 0);
}

TEST_F(UpgradePanelsTest, TheOlderPanelSellsByTheSameRulesAndStaysOpen) {
    Open(25, true);
    EXPECT_EQ(Card(UpgradeType::Backpack), "Slots <color=#22B1C3>27|Lvl 1|+9 slots|20");
    EXPECT_THAT(Card(UpgradeType::FactorySpeed), HasSubstr("|+10%|"));
    Buy(UpgradeType::Backpack);
    EXPECT_EQ(Card(UpgradeType::Backpack), "Slots <color=#22B1C3>36|Lvl 2");
    EXPECT_THAT(Texts(*panel), HasSubstr("Upgrades|5|"));

    Buy(UpgradeType::Speed);
    EXPECT_TRUE(screen->InsufficientFundsPanel()->Object().IsActive());
    EXPECT_TRUE(panel->Object().IsActive());
}

}  // namespace

}  // namespace game

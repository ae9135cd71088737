/*
 * Plays shipped levels to check what rewarded ads, tickets and interstitials give the player. Each
 * rewarded offer goes through one shared helper, once paid with a ticket and once with an ad, and
 * must be granted exactly once. Further fixtures check that a boost bought with an ad delays the
 * next interstitial, and that work goes on for the seconds an interstitial took. Configs are
 * written in the fixtures' constructors and remote values are set before Enter, so that the level
 * starts with them.
 */
#include "characters/aspects/aspect_config.h"
#include "characters/aspects/character_aspects_controller.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/levels/in_game_controller.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/ads_bonuses_block_panel.h"
#include "interface/ads/ads_bonuses_button.h"
#include "interface/ads/ads_item_panel.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/store/shop_offers_controller.h"
#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "quests/quests_controller.h"
#include "support/game/level_test.h"
#include "world/merchants/merchant_controller.h"
#include "world/merchants/reseller/reseller_controller.h"
#include "world/merchants/reseller/reseller_creature_ai.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/resources_generator.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using enum AspectType;

// Looks up the player's aspects on each call, so it can be bound as a condition that is asked
// again while time is stepped.
bool Has(AspectType type) {
    return CharacterAspectsController::OfPlayer()->HasAspectOfType(type);
}

int Money() {
    return Game::PlayerMoneyController().MoneyCount();
}

/// The rewarded offers of a shipped level, paid for with a ticket or with an ad.
class OffersTest : public LevelTest, public ::testing::WithParamInterface<bool> {
protected:
    // An offer made once disappears when it is granted. A standing one keeps its button, so a
    // second tap would rightly buy again and is left out.
    enum class Offer { Once, Standing };

    /// Presses the button for an ad that is skipped, for one that fails, and then for a watched one or a ticket.
    /// A ticket grants at once, so an offer that is made only once is then tapped twice.
    void ExpectOnlyAPaidPressGrants(std::string_view button, RewardType type, const std::function<bool()>& isGranted,
                                    Offer offer = Offer::Once) {
        SCOPED_TRACE(button);
        const Trackable listener;
        std::vector<RewardType> earned;
        Game::RewardedController().OnRewardedShowed.Subscribe(&listener,
                                                              [&](RewardType each) { earned.push_back(each); });
        Press(button);
        SkipAd();
        // The failure is set only around the press and is cleared before the paid attempt.
        Conditions().adsFail = true;
        Press(button);
        Conditions().adsFail = false;
        // Gives a grant that was wrongly started time to show itself.
        StepSeconds(1);
        EXPECT_FALSE(isGranted());

        const bool withTicket = GetParam();
        // One ticket more than needed: a double charge would leave none instead of one. With no
        // tickets at all, the press has to go through an ad.
        Game::RewardedTicketsController().SetTicketsCount(withTicket ? 2 : 0);
        // Taken before the first tap, because the button may be gone by the second. The second tap
        // then lands on the same spot, whatever is there now.
        const Vec2 point = FindButton(button)->PressablePoint().value();
        Tap(point);
        if (!withTicket) WatchAd();
        if (withTicket && offer == Offer::Once) Tap(point);
        // The grant may take some frames to arrive, so the condition is polled rather than checked
        // at once.
        EXPECT_TRUE(StepUntil(isGranted));
        EXPECT_EQ(Game::RewardedTicketsController().TicketsCount(), withTicket ? 1 : 0);
        // The spare ticket must go, or the next call in the same test would pay with it on the
        // press that is meant to be skipped.
        Game::RewardedTicketsController().RemoveAllTickets();
        // Conditions that compare an exact amount or level turn false again if a second grant
        // arrives in this time.
        StepSeconds(2);
        EXPECT_TRUE(isGranted()) << "and no more than once";
        // The skipped and the failed ad must not have been announced either, so there is exactly
        // one entry.
        EXPECT_THAT(earned, ElementsAre(type));
    }
};

TEST_P(OffersTest, Boosts) {
    Enter();
    Build("Sawmill");
    Build("WoodFarm");
    for (const auto& [button, reward, aspect] :
         {std::tuple{"PigBoost", RewardType::PigMount, RidingAnimal},
          {"ToolsBoost", RewardType::EnchantedTool, EnchantedTools},
          {"FactoriesBoost", RewardType::UpgradeSeveralFactories, UpgradeSeveralFactories},
          {"BackpackBoost", RewardType::BackPack, Backpack},
          {"FarmersBoost", RewardType::SeveralFarmers, SeveralFarmers}}) {
        // Each aspect is checked before its own purchase too, so no boost may bring another one
        // along.
        ExpectOnlyAPaidPressGrants(button, reward, std::bind_front(Has, aspect));
        // The button leaves while its aspect runs, and once the last of them has gone, the control
        // that folds the panel goes too.
        EXPECT_FALSE(FindObject(button));
    }
    EXPECT_FALSE(FindObject("Fold"));
}

TEST_P(OffersTest, OfferWindow) {
    Enter();
    // The window is hidden until it is shown, so inactive objects must be searched as well. It is
    // filled by hand here, before Show.
    const Ref<AdsItemPanel> window = FindComponent<AdsItemPanel>(Inactive::Include);
    window->SetAdsInfo(Assets::Load<AspectConfig>("Aspects/RidingAnimal"), CharacterAspectsController::OfPlayer(),
                       RewardType::PigMount);
    Conditions().adsAvailable = false;
    window->Show();
    // Without an ad the press brings up a message and leaves the window open, as the same button
    // is pressed again below.
    Press("OnPressShowAds");
    EXPECT_TRUE(FindObject("AdsNotReady"));
    Conditions().adsAvailable = true;
    EXPECT_EQ(FindObject("Duration")->GetComponentInChildren<Label>()->Text(), "3min");
    ExpectOnlyAPaidPressGrants("OnPressShowAds", RewardType::PigMount, std::bind_front(Has, RidingAnimal));
    // The window closes itself once the reward is granted.
    EXPECT_FALSE(window->IsActive());
}

TEST_P(OffersTest, Generator) {
    Enter();
    StandAt("Example", {0, -0.75f, -1});
    const Ref<ResourcesGenerator> pallet = FindComponent<ResourcesGenerator>();
    // The player stands next to the pallet and may already be picking things up, so the items in
    // the backpack and on the pallet are added together. A second grant would exceed the amount
    // and fail the check.
    ExpectOnlyAPaidPressGrants("OnPressReward", RewardType::GenerateResources,
                               [&] { return BackPack().Count() + pallet->Count() == pallet->ItemsPerAsk(); });
}

TEST_P(OffersTest, OneFactory) {
    // Turns off the panel of boosts, which leaves the offer made at the factory itself.
    SetRemote("adsBonusData", R"({"UseAdsPanel": false})");
    Enter();
    Build("Sawmill");
    EXPECT_FALSE(FindComponent<AdsBonusesBlockPanel>());
    StandAt("Sawmill", {0, 0, -3});
    const Ref<FactoryController> factory = FindComponent<FactoryController>();
    // Measured before the purchase, as the grant is recognised by a shorter time than this.
    const float usualTime = factory->CalculateProductionTime();
    ExpectOnlyAPaidPressGrants("OnPressReward", RewardType::UpgradeFactory,
                               [&] { return factory->CalculateProductionTime() < usualTime; });
    // The reward speeds up this one factory and must not start the aspect that covers several.
    EXPECT_FALSE(Has(UpgradeSeveralFactories));
}

TEST_P(OffersTest, Farm) {
    Enter();
    Build("WoodFarm");
    StandAt("WoodFarm", {1, 0, -2.5f});
    // Standing at the farm gives the same aspect as the farmers' button on the boosts panel, but
    // through another button.
    ExpectOnlyAPaidPressGrants("OnPressReward", RewardType::SeveralFarmers, std::bind_front(Has, SeveralFarmers));
}

TEST_P(OffersTest, Reseller) {
    SetRemote("resellerData", R"({"datas": [
        {"MinTimingToShow": 0, "FromLayer": 0, "MinAdsTiming": 9999, "MaxAdsTiming": 9999, "MaxStorageCount": 200}]})");
    SetRemote("timingData", R"({"TimeOnFloor": 250})");
    Enter("Meadow2");
    // The level's quests are skipped until one asks for resources on the main building. Its thing
    // is the one that the reseller's delivery is counted in.
    const auto quests = FindComponent<QuestsController>();
    while (!quests->ActiveQuest().As<PutResourcesOnMainBuildingQuest>()) quests->GoToNextQuest();
    const auto reseller = FindComponent<ResellerController>();
    // The offer can be taken only when the reseller is ready for goods, so the player walks up to
    // him after that.
    ASSERT_TRUE(StepUntil([&] { return reseller->AbleAddThings(); }, 30));
    StandAt(FindComponent<ResellerCreatureAI>()->Object().Name(), {-3, 0, -1});
    const ThingConfig* wanted = quests->ActiveQuest()->ThingConfig();
    // Part of the delivery may already be in the backpack, so both places are counted.
    ExpectOnlyAPaidPressGrants("OnPressReward", RewardType::Reseller, [&] {
        return reseller->CountOfThings(wanted) + BackPack().Count() == reseller->ItemsPerAsk();
    });
}

TEST_P(OffersTest, UpgradesPanel) {
    Enter();
    StandAt(FindComponent<MerchantController>()->Object().Name(), {0, 0, -1.5f});
    // Held by reference, so the condition below reads the current level each time. A double grant
    // would make it 2 and fail.
    const CharacterUpgradeElement& speed = Game::CharacterUpgradesController().Upgrades().front();
    ExpectOnlyAPaidPressGrants(
        "AdButton", RewardType::UpgradeReward, [&] { return speed.Level() == 1; }, Offer::Standing);
    // Worked out after the upgrade above and just before the offer, so that only the gems of this
    // one ad make up the difference. The first entry is the amount for the first biome.
    const int withBonus = Money() + Game::RewardedController().Info().AmountGemsForViewingAdsInBiomes.front();
    ExpectOnlyAPaidPressGrants(
        "GemsForAd", RewardType::UpgradeGems, [&] { return Money() == withBonus; }, Offer::Standing);
    // The helper has removed the last ticket by now, so the button must no longer show its ticket
    // mark.
    EXPECT_FALSE(FindButton("GemsForAd")->Object().FindNearest("Ticket")->IsActive()) << "the tickets are gone";
}

TEST_P(OffersTest, Finish) {
    Enter();
    FindComponent<InGameControllerBase>()->FinishLevel();
    // The payout comes some time after the level is finished, and the sum must be known before it
    // can be multiplied.
    ASSERT_TRUE(StepUntil([] { return Money() > 0; }));
    const int reward = Money();
    // The balance was zero before the payout, so it is the reward itself. A payout of 50, for
    // example, has to end as 150, and a second grant would overshoot that.
    ExpectOnlyAPaidPressGrants("MultiplyReward", RewardType::MultiplyReward, [&] { return Money() == 3 * reward; });
}

// Runs each case with false for the ad and true for the ticket.
INSTANTIATE_TEST_SUITE_P(Rewarded, OffersTest, ::testing::Bool(),
                         [](const auto& each) { return each.param ? "Ticket" : "Ad"; });

using BoostsPanelTest = LevelTest;

TEST_F(BoostsPanelTest, ButtonsCloseUpOverARunningAspectAndFoldAway) {
    const auto heights = [] {
        std::vector<float> ys;
        for (const auto& button : FindComponents<AdsBonusesButton>())
            ys.push_back(UiRect::Of(button->Object()).AnchoredPosition().y);
        return ys;
    };
    Enter();
    Build("Sawmill");
    // The button of a running aspect is left out, and the others must move up to fill its place.
    CharacterAspectsController::OfPlayer()->AddAspect(EnchantedTools);
    StepSeconds(4);
    const std::vector<float> closedUp = heights();
    // The buttons stand at 0, d and 2d, evenly spaced and with no gap, where d is the position of
    // the second.
    EXPECT_THAT(closedUp, ElementsAre(0, closedUp.at(1), 2 * closedUp.at(1)));

    Restart();
    Enter();
    StepSeconds(2);
    // The aspect still runs after the restart, so the panel must come up in the same closed
    // layout.
    EXPECT_EQ(heights(), closedUp);
    // The same control folds the panel and opens it again. Each press is followed by a second for
    // the movement to finish.
    Press("ChangeShowState");
    StepSeconds(1);
    EXPECT_FALSE(FindButton("PigBoost"));
    Press("ChangeShowState");
    StepSeconds(1);
    EXPECT_TRUE(FindButton("PigBoost"));
}

class BoostGateTest : public LevelTest, public ::testing::WithParamInterface<const char*> {
protected:
    // With no first wait, an interstitial could come as soon as the level starts. Only the
    // rewarded ad can hold it back in this test.
    BoostGateTest() {
        WriteContent("assets/Configs/InterstitialsConfig.json", R"({"InterstitialsInfo": {
            "firstInterstitialAppear": 0, "nextInterstitialAppear": 20, "showOnLevelCompleted": true}})");
    }

    // Asks for an interstitial and tells whether it opened within the call, so it also opens one
    // when the gate allows it.
    static bool InterstitialComes() {
        Game::InterstitialsController().ShowInterstitial(InterstitialType::LevelCompleted);
        return IsSheetOpen();
    }
};

TEST_P(BoostGateTest, ABoostBoughtWithAnAdHoldsOffTheNextInterstitial) {
    Enter();
    const std::string_view button = GetParam();
    // This button belongs to a window that has to be filled and shown first, while the other one
    // is on screen from the start.
    if (button == "OnPressShowAds") {
        const Ref<AdsItemPanel> window = FindComponent<AdsItemPanel>(Inactive::Include);
        window->SetAdsInfo(Assets::Load<AspectConfig>("Aspects/RidingAnimal"), CharacterAspectsController::OfPlayer(),
                           RewardType::PigMount);
        window->Show();
    }
    Press(button);
    WatchAd();
    ASSERT_TRUE(Has(RidingAnimal));
    // The gap of 20 s starts anew when the rewarded ad closes: still shut after 19 s, open after
    // 21 s.
    StepSeconds(19);
    EXPECT_FALSE(InterstitialComes());
    StepSeconds(2);
    EXPECT_TRUE(InterstitialComes());
    // Closes the interstitial that the check above opened.
    WatchAd();
}

INSTANTIATE_TEST_SUITE_P(Bought, BoostGateTest, ::testing::Values("PigBoost", "OnPressShowAds"),
                         [](const auto& each) { return std::string(each.param); });

class CatchUpTest : public LevelTest {
protected:
    // There is no first wait and no notice, so mining can bring up an ad directly.
    CatchUpTest() {
        WriteContent("assets/Configs/InterstitialsConfig.json",
                     R"({"InterstitialsInfo": {"firstInterstitialAppear": 0, "showOnMine": true}})");
        WriteContent("assets/Configs/AdsFadeConfig.json", R"({"AdsFadeInfo": {"showAdsFade": false}})");
    }

    void StartMining() { StandAt("Stone heap", {0, 0, -3}); }
};

TEST_F(CatchUpTest, TheSecondsOfAMiningInterstitialComeBackAsItemsEvenWhenTheZoneIsGone) {
    Enter();
    StartMining();
    ASSERT_TRUE(StepUntil(IsSheetOpen));
    // The zone disappears while the ad is open, so the items must be worked out without it.
    Destroy(FindObject("Stone heap"));
    const int before = BackPack().Count();
    StepSeconds(7);
    WatchAd();
    // Seven seconds are stepped, and about one item is due for each second of the ad. The margin
    // of one allows for the edges.
    EXPECT_NEAR(BackPack().Count() - before, 8, 1);
}

TEST_F(CatchUpTest, NoMiningInterstitialComesWithTooFewFreeSlots) {
    Enter();
    // Leaves nine slots free, and the first item mined takes that below nine.
    BackPack().AddDebugThing(Assets::Load<ThingConfig>("Things/Block-Wood"), BackPack().MaxThingsCount() - 9);
    StartMining();
    StepSeconds(3);
    // Shows that mining did start, so the missing ad is due to the lack of room and not to an idle
    // player.
    EXPECT_LT(BackPack().FreeSlotsCount(), 9);
    EXPECT_FALSE(IsSheetOpen());
}

TEST_F(CatchUpTest, AFactoryWorksThroughTheInterstitialThatItsLoadBrought) {
    // The constructor's config does not switch this moment on, so the test does it remotely.
    SetRemote("interstitialsInfo", R"({"showOnPutResources": true})");
    Enter();
    Build("Sawmill");
    BackPack().AddDebugThing(Assets::Load<ThingConfig>("Things/Block-Wood"), 20);
    StandAt("Sawmill", {-3, 0, 0});
    ASSERT_TRUE(StepUntil(IsSheetOpen));
    const Ref<FactoryController> factory = FindComponent<FactoryController>();
    // Most of the load is still unworked when the ad opens, so a nearly empty factory afterwards
    // is the result of the catch-up.
    EXPECT_GT(factory->InThingsCount(), 10);
    StepSeconds(60);
    WatchAd();
    EXPECT_LE(factory->InThingsCount(), 1);
    // The wood that was still being carried must have gone in as well.
    EXPECT_EQ(BackPack().Count(), 0);
}

TEST_F(CatchUpTest, TheMainConstructionGrowsThroughItsInterstitial) {
    SetRemote("interstitialsInfo", R"({"showOnPutResourcesOnMain": true})");
    Enter();
    const Ref<ThingsPattern> site = FindComponent<InGameController>()->MainConstruction()->Pattern();
    // Takes the first kind of thing that the site needs and its amount. The player then carries
    // exactly that much, so nothing should be left over.
    const auto [thing, needed] = *site->NodesEstimatedCount().begin();
    BackPack().AddDebugThing(thing, needed);
    StandAt(site->Object().Name());
    ASSERT_TRUE(StepUntil(IsSheetOpen));
    // Some of it must still be in the backpack at this point, or the empty one at the end would
    // prove nothing.
    ASSERT_GT(BackPack().Count(), 2);
    StepSeconds(60);
    WatchAd();
    EXPECT_EQ(BackPack().Count(), 0);
}

TEST_F(CatchUpTest, TheNoAdsOfferAfterAnInterstitialBetweenLevelsWaitsForTheNextLevel) {
    SetRemote("interstitialsInfo", R"({"showOnLevelCompleted": true})");
    // A single interstitial is enough to bring up the offer.
    SetRemote("offersInfo", R"({"InterstitialsToNoAdsOffer": 1})");
    Enter();
    FindComponent<InGameControllerBase>()->FinishLevel();
    Press("LoadNextLevel");
    WatchAd();
    // The offer is closed only after the next level has loaded, which is where it is expected to
    // appear.
    WaitForLoad();
    Press("HideByButton");
    EXPECT_EQ(Game::ShopOffersController().CountOfShowsNoAdsOffer(), 1);
}

}  // namespace
}  // namespace game

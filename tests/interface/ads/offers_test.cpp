#include "characters/aspects/aspect_config.h"
#include "characters/aspects/character_aspects_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "interface/ads/ads_bonuses_block_panel.h"
#include "interface/ads/ads_bonuses_button.h"
#include "interface/ads/ads_item_panel.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "support/game/level_test.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/resources_generator.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using enum AspectType;

bool Has(AspectType type) {
    return CharacterAspectsController::OfPlayer()->HasAspectOfType(type);
}

/// The rewarded offers that stand in a level or on its boosts panel.
class OffersTest : public LevelTest, public ::testing::WithParamInterface<bool> {
protected:
    /// Presses the button for an ad that is skipped, for one that fails, and then for a watched one or a ticket.
    void ExpectOnlyAPaidPressGrants(std::string_view button, const std::function<bool()>& isGranted) {
        SCOPED_TRACE(button);
        Press(button);
        SkipAd();
        Conditions().adsFail = true;
        Press(button);
        Conditions().adsFail = false;
        StepSeconds(1);
        EXPECT_FALSE(isGranted());

        const bool withTicket = GetParam();
        Game::RewardedTicketsController().SetTicketsCount(withTicket ? 2 : 0);
        Press(button);
        if (!withTicket) WatchAd();
        EXPECT_TRUE(StepUntil(isGranted));
        EXPECT_EQ(Game::RewardedTicketsController().TicketsCount(), withTicket ? 1 : 0);
        Game::RewardedTicketsController().RemoveAllTickets();
        StepSeconds(2);
        EXPECT_TRUE(isGranted()) << "and no more than once";
    }
};

TEST_P(OffersTest, Boosts) {
    Enter();
    Build("Sawmill");
    Build("WoodFarm");
    for (const auto& [button, type] : {std::pair{"PigBoost", RidingAnimal},
                                       {"ToolsBoost", EnchantedTools},
                                       {"FactoriesBoost", UpgradeSeveralFactories},
                                       {"BackpackBoost", Backpack},
                                       {"FarmersBoost", SeveralFarmers}}) {
        ExpectOnlyAPaidPressGrants(button, std::bind_front(Has, type));
        EXPECT_FALSE(FindObject(button));
    }
    EXPECT_FALSE(FindObject("Fold"));
}

TEST_P(OffersTest, OfferWindow) {
    Enter();
    const Ref<AdsItemPanel> window = FindComponent<AdsItemPanel>(Inactive::Include);
    window->SetAdsInfo(Assets::Load<AspectConfig>("Aspects/RidingAnimal"), CharacterAspectsController::OfPlayer(),
                       RewardType::PigMount);
    Conditions().adsAvailable = false;
    window->Show();
    Press("OnPressShowAds");
    EXPECT_TRUE(FindObject("AdsNotReady"));
    Conditions().adsAvailable = true;
    EXPECT_EQ(FindObject("Duration")->GetComponentInChildren<Label>()->Text(), "3min");
    ExpectOnlyAPaidPressGrants("OnPressShowAds", std::bind_front(Has, RidingAnimal));
    EXPECT_FALSE(window->IsActive());
}

TEST_P(OffersTest, Generator) {
    Enter();
    StandAt("Example", {0, -0.75f, -1});
    const Ref<ResourcesGenerator> pallet = FindComponent<ResourcesGenerator>();
    ExpectOnlyAPaidPressGrants("OnPressReward",
                               [&] { return BackPack().Count() + pallet->Count() == pallet->ItemsPerAsk(); });
}

TEST_P(OffersTest, OneFactory) {
    SetRemote("adsBonusData", R"({"UseAdsPanel": false})");
    Enter();
    Build("Sawmill");
    EXPECT_FALSE(FindComponent<AdsBonusesBlockPanel>());
    StandAt("Sawmill", {0, 0, -3});
    const Ref<FactoryController> factory = FindComponent<FactoryController>();
    const float usualTime = factory->CalculateProductionTime();
    ExpectOnlyAPaidPressGrants("OnPressReward", [&] { return factory->CalculateProductionTime() < usualTime; });
    EXPECT_FALSE(Has(UpgradeSeveralFactories));
}

TEST_P(OffersTest, Farm) {
    Enter();
    Build("WoodFarm");
    StandAt("WoodFarm", {1, 0, -2.5f});
    ExpectOnlyAPaidPressGrants("OnPressReward", std::bind_front(Has, SeveralFarmers));
}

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
    CharacterAspectsController::OfPlayer()->AddAspect(EnchantedTools);
    StepSeconds(4);
    const std::vector<float> closedUp = heights();
    EXPECT_THAT(closedUp, ElementsAre(0, closedUp.at(1), 2 * closedUp.at(1)));

    Restart();
    Enter();
    StepSeconds(2);
    EXPECT_EQ(heights(), closedUp);
    Press("ChangeShowState");
    StepSeconds(1);
    EXPECT_FALSE(FindButton("PigBoost"));
    Press("ChangeShowState");
    StepSeconds(1);
    EXPECT_TRUE(FindButton("PigBoost"));
}

class CatchUpTest : public LevelTest {
protected:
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
    Destroy(FindObject("Stone heap"));
    const int before = BackPack().Count();
    StepSeconds(7);
    WatchAd();
    EXPECT_NEAR(BackPack().Count() - before, 8, 1);
}

TEST_F(CatchUpTest, NoMiningInterstitialComesWithTooFewFreeSlots) {
    Enter();
    BackPack().AddDebugThing(Assets::Load<ThingConfig>("Things/Block-Wood"), BackPack().MaxThingsCount() - 9);
    StartMining();
    StepSeconds(3);
    EXPECT_LT(BackPack().FreeSlotsCount(), 9);
    EXPECT_FALSE(IsSheetOpen());
}

TEST_F(CatchUpTest, AFactoryWorksThroughTheInterstitialThatItsLoadBrought) {
    SetRemote("interstitialsInfo", R"({"showOnPutResources": true})");
    Enter();
    Build("Sawmill");
    BackPack().AddDebugThing(Assets::Load<ThingConfig>("Things/Block-Wood"), 20);
    StandAt("Sawmill", {-3, 0, 0});
    ASSERT_TRUE(StepUntil(IsSheetOpen));
    const Ref<FactoryController> factory = FindComponent<FactoryController>();
    EXPECT_GT(factory->InThingsCount(), 10);
    StepSeconds(60);
    WatchAd();
    EXPECT_LE(factory->InThingsCount(), 1);
    EXPECT_EQ(BackPack().Count(), 0);
}

}  // namespace
}  // namespace game

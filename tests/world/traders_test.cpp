/*
 * Plays whole levels to check the farms, factories, generators and traders, and the quests, ads,
 * aspects and remote settings that drive them. The shared fixture enters a meadow level and keeps
 * references to the player and his backpack; tests place him beside a building, press its offer,
 * watch an ad and step time until the effect shows. Remote settings are put in place before the
 * level is entered. A restart replaces the scene, so components have to be looked up again after
 * it, and what should survive must have been autosaved first.
 */
#include "characters/aspects/character_aspects_controller.h"
#include "characters/bots/storage_farmer_ai_controller.h"
#include "characters/movement/player_movement.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/player/player_money_controller.h"
#include "interface/upgrades/upgrade_panel_component.h"
#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "quests/quests_controller.h"
#include "support/game/level_test.h"
#include "world/merchants/merchant_controller.h"
#include "world/merchants/reseller/reseller_controller.h"
#include "world/merchants/reseller/reseller_creature_ai.h"
#include "world/merchants/trash_merchant_controller.h"
#include "world/mining/mining_unit.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/factories/factory_visual.h"
#include "world/production/farms/farm_controller.h"
#include "world/production/resources_generator.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

/// Farms, traders and factory boosts, as they stand in the meadow.
class MeadowTest : public LevelTest {
protected:
    // Fetches the player, backpack and wood config anew on each call, because a restart leaves the
    // earlier ones behind.
    void Play() {
        Enter("Meadow2");
        player = FindComponent<UserUnit>()->GetComponent<PlayerMovement>();
        backPack = player->GetComponent<BackPackController>();
        wood = Assets::Load<ThingConfig>("Things/Block-Wood");
    }
    /// Lets the autosave come round first.
    void Replay() {
        StepSeconds(3.5f);
        Restart();
        Play();
    }
    void StandAt(Vec3 position) {
        // The two steps let triggers at the new place notice the player before the caller goes on.
        player->TeleportTo(Flat(position));
        Step(2);
    }
    template <class T>
    static Ref<T> PartOf(std::string_view building) {
        // Inactive children are searched too, so a part that is switched off is found as well. The
        // building must already stand in the scene under this name.
        return FindObject(building)->GetComponentInChildren<T>(Inactive::Include);
    }
    static int Money() { return Game::PlayerMoneyController().MoneyCount(); }

    /// The reseller comes as soon as a quest lasts, and offers his batch for an ad only.
    void CallTheResellerAtOnce() {
        SetRemote(
            "resellerData",
            R"({"datas": [{"MinTimingToShow": 0, "FromLayer": 0, "MinAdsTiming": 9999, "MaxAdsTiming": 9999, "MaxStorageCount": 200}]})");
        SetRemote("timingData", R"({"TimeOnFloor": 250})");
    }
    /// Finishes quests until one puts items on the main construction, then buys the reseller's batch for it with an
    /// ad. Says whether that quest came.
    [[nodiscard]] bool BuyTheResellersBatchForALongQuest() {
        const auto quests = FindComponent<QuestsController>();
        // Reads the active quest on each call, since finishing one brings up another.
        const auto isLongQuest = [&] {
            return static_cast<bool>(quests->ActiveQuest().As<PutResourcesOnMainBuildingQuest>());
        };
        // Twenty quests at most, so a level that never offers the wanted kind ends in a false
        // result and not in an endless loop. A quest must be active while this runs.
        for (int skipped = 0; !isLongQuest() && skipped < 20; ++skipped) {
            quests->ActiveQuest()->FinishImmideatelly();
            // A timeout is no failure here; it only means that the next quest has to be finished
            // too.
            std::ignore = StepUntil(isLongQuest, 5);
        }
        const auto reseller = FindComponent<ResellerController>();
        // Without the quest there is no point in waiting for the reseller, so the order of the two
        // conditions saves up to 30 seconds of game time.
        if (!isLongQuest() || !StepUntil([&] { return reseller->AbleAddThings(); }, 30)) return false;
        StandAt(FindComponent<ResellerCreatureAI>()->Object().Position() + Vec3(2, 0, -1));
        StepSeconds(1);
        Press("OnPressReward");
        WatchAd();
        // Time for the batch to reach the reseller's pile. True says that the offer was taken up,
        // not that items came, so callers check the pile themselves.
        StepSeconds(4);
        return true;
    }

    Ref<PlayerMovement> player;
    Ref<BackPackController> backPack;
    const ThingConfig* wood = nullptr;
};

TEST_F(MeadowTest, AFarmFillsToItsCapacityKeepsItsPileAndHandsItOut) {
    Play();
    Build("WoodFarm");
    auto farm = FindComponent<FarmController>();
    ASSERT_TRUE(StepUntil([&] { return farm->IsFull(); }, 140));
    // A full farm gets three more seconds in which it could overfill.
    StepSeconds(3);
    const int capacity = farm->DefaultThingsCount();
    EXPECT_EQ(farm->Count(), capacity);

    Replay();
    // The old reference belongs to the scene before the restart.
    farm = FindComponent<FarmController>();
    EXPECT_EQ(farm->CountOfThings(wood), capacity);
    // Raises the capacity and leaves the pile alone, so a farm that was exactly full has room
    // again.
    Game::CharacterUpgradesController().UpgradeCharacteristics(UpgradeType::FarmCapacity, false);
    EXPECT_FALSE(farm->IsFull());

    StandAt(farm->ExchangePosition());
    // The farm has room again and may go on producing during the handover, so the player can end
    // up with more than the old capacity.
    ASSERT_TRUE(StepUntil([&] { return backPack->CountOfThings(wood) >= capacity; }));
}

TEST_F(MeadowTest, AFarmMakesUpForAnAdAndHiresItsExtraFarmerOnce) {
    Play();
    Build("WoodFarm");
    const auto farm = FindComponent<FarmController>();
    farm->RewindTime(2);
    farm->RewindTime(11);
    StepSeconds(1.5f);
    // Three items are the joint yield of both rewinds, 2 + 11 = 13, and the 1.5 seconds played
    // after them. A change to the farm's pace can shift this number.
    EXPECT_EQ(farm->Count(), 3);

    StandAt(farm->Object().Position() + Vec3(0, 0, -2.5f));
    StepSeconds(1);
    Press("OnPressReward");
    WatchAd();
    StepSeconds(1);
    // The farm's own farmer and the hired one.
    EXPECT_EQ(FindComponents<StorageFarmerAIController>().size(), 2u);
    Replay();
    StepSeconds(1);
    // Still two after loading: the hired farmer is restored, but neither lost nor hired a second
    // time.
    EXPECT_EQ(FindComponents<StorageFarmerAIController>().size(), 2u);
}

TEST_F(MeadowTest, AFactoryBoostLastsOverARestartButNotOverTheLevel) {
    Play();
    Build("Sawmill");
    // Looks the factory up on each call, so the same lambda works before and after a restart.
    const auto cycle = [] { return PartOf<FactoryController>("Sawmill")->CalculateProductionTime(); };
    // The boosted look: the model wears the factory's enchanted material, and the sparkles twinkle.
    const auto looksBoosted = [] {
        const auto visual = PartOf<FactoryVisual>("Sawmill");
        const Material* worn = visual->GetComponent<MeshRenderer>()->Material();
        const Material* enchanted = PartOf<FactoryController>("Sawmill")->Config()->VisualEnchantedMaterial;
        // Compares names and not pointers, so a copy of the enchanted material counts as the same
        // look.
        const bool enchantedMaterial = worn && enchanted && worn->Name() == enchanted->Name();
        // Checks on each call that material and sparkles agree. A missing effect counts as not
        // sparkling, so a boosted factory without one fails here.
        EXPECT_EQ(visual->EnchantedFX && visual->EnchantedFX->IsEmissionEnabled(), enchantedMaterial);
        return enchantedMaterial;
    };
    const float usual = cycle();
    EXPECT_FALSE(looksBoosted());
    StandAt(FindObject("Sawmill")->Position() + Vec3(0, 0, -3));
    StepSeconds(1);
    Press("OnPressReward");
    WatchAd();
    // Strictly less than half the usual time, so a boost that merely doubles the speed would not
    // pass.
    EXPECT_LT(cycle(), usual / 2);
    EXPECT_TRUE(looksBoosted());
    Replay();
    EXPECT_LT(cycle(), usual / 2);
    EXPECT_TRUE(looksBoosted());

    // Finishing the level ends the boost. The replay that follows must show the usual time and
    // look, whereas the replay before it kept both boosted.
    FindComponent<InGameControllerBase>()->FinishLevel();
    Replay();
    EXPECT_EQ(cycle(), usual);
    EXPECT_FALSE(looksBoosted());
    // The aspect reaches a factory that already stands, without a restart.
    CharacterAspectsController::OfPlayer()->AddAspect(AspectType::UpgradeSeveralFactories);
    EXPECT_LT(cycle(), usual / 2);
    EXPECT_TRUE(looksBoosted());
}

TEST_F(MeadowTest, TheFarmersAndFactoriesAspectsWorkOverARestartUntilTheLevelIsFinished) {
    Play();
    Build("WoodFarm");
    Build("Sawmill");
    const auto cycle = [] { return PartOf<FactoryController>("Sawmill")->CalculateProductionTime(); };
    const auto farmers = [] { return FindComponents<StorageFarmerAIController>().size(); };
    const float usual = cycle();
    CharacterAspectsController::OfPlayer()->AddAspect(AspectType::SeveralFarmers);
    CharacterAspectsController::OfPlayer()->AddAspect(AspectType::UpgradeSeveralFactories);
    StepSeconds(1);
    // One farmer comes with the farm and the aspect adds another; the end of this test shows the
    // single one left.
    EXPECT_EQ(farmers(), 2u);
    EXPECT_LT(cycle(), usual / 2);

    Replay();
    StepSeconds(1);
    EXPECT_EQ(farmers(), 2u);
    EXPECT_LT(cycle(), usual / 2);

    // Both aspects end with the level, though they have just survived a restart.
    FindComponent<InGameControllerBase>()->FinishLevel();
    Replay();
    StepSeconds(1);
    EXPECT_EQ(farmers(), 1u);
    EXPECT_EQ(cycle(), usual);
}

TEST_F(MeadowTest, AGeneratorOffersItsPileToANearPlayerAndThenRests) {
    Play();
    const auto generator = FindComponent<ResourcesGenerator>();
    // 2.4 units away is near enough for the offer; the 4 units used further down are not.
    StandAt(generator->Object().Position() + kRight * 2.4f);
    Press("OnPressReward");
    WatchAd();
    StepSeconds(55);
    // The player has stood at the same spot throughout, and the pile still holds the full portion.
    EXPECT_EQ(generator->Count(), generator->ItemsPerAsk());
    EXPECT_FALSE(FindButton("OnPressReward"));
    // The offer must be back before the player walks off. Otherwise its absence at the greater
    // distance could simply be the generator's rest.
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(FindButton("OnPressReward")); }, 20));

    StandAt(generator->Object().Position() + kRight * 4.0f);
    StepSeconds(1);
    EXPECT_FALSE(FindButton("OnPressReward"));
}

TEST_F(MeadowTest, ARunningPlayerMinesOnlyWhenTheRemoteSwitchAllowsIt) {
    for (const bool mineOnRun : {false, true}) {
        // Doubled braces are literal ones for fmt, and a bool is printed as true or false, which
        // is valid JSON.
        SetRemote("resourcesTakeInfo", fmt::format(R"({{"mineOnRun": {}}})", mineOnRun));
        Restart();
        Play();
        // The finger stays down until Lift(), so the player is already running when he is put
        // beside the heap. Without the lift the drag would carry over into the next round.
        Drag({270, 200}, {270, 300});
        StandAt(FindObject("Stone heap")->Position() + Vec3(-3, 0, -1.5f));
        Step(3);
        // One comparison covers both rounds: mining is expected exactly when the switch is on.
        EXPECT_EQ(player->GetComponent<MiningUnit>()->CurrentStage() == MiningUnit::MiningStage::Mining, mineOnRun);
        Lift();
    }
}

TEST_F(MeadowTest, TheRecyclerPaysForEveryFullLineAndKeepsTheRest) {
    SetRemote("trashInfo", R"({"fullLineValue": 7, "rewardGemsCount": 3})");
    Play();
    // Taken after Play(), so that money the player already has does not count as a reward.
    const int worth = 10 * wood->TrashMerchantWorth, before = Money();
    backPack->AddDebugThing(wood, 10);
    StandAt(FindComponent<TrashMerchantController>()->Object().Position());
    StepSeconds(2);
    EXPECT_TRUE(backPack->IsEmpty());
    // Integer division comes first, so only full lines pay. If a block were worth 1, ten would
    // make 10 / 7 = 1 line, paying 3 and keeping 3 for the next.
    EXPECT_EQ(Money() - before, worth / 7 * 3);
    Replay();
    // The remainder is part of the saved state.
    EXPECT_EQ(FindComponent<TrashMerchantController>()->CurrentValue(), worth % 7);
}

TEST_F(MeadowTest, ARecyclerThatWouldTakeMoneyOrNeverFillALineIsRefused) {
    // The first record pairs a valid line value with a negative reward, the second leaves the
    // reward out, and the third has a line value above zero but below the bound of 1, which the
    // message quotes unrounded.
    for (const auto& [text, complaint] : {
             std::pair{R"({"fullLineValue": 7, "rewardGemsCount": -3})",
                       "remote trashInfo.rewardGemsCount: expected a number of at least 0, found -3"},
             {R"({"fullLineValue": 0})", "remote trashInfo.fullLineValue: expected a number of at least 1, found 0"},
             {R"({"fullLineValue": 0.5, "rewardGemsCount": 3})",
              "remote trashInfo.fullLineValue: expected a number of at least 1, found 0.5"},
         }) {
        SCOPED_TRACE(text);
        SetRemote("trashInfo", text);
        Restart();
        Play();
        // Exactly one error for each record, and it names the offending field.
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(fmt::format("{}; the record keeps its authored values", complaint)));
        // Gives the player something to lose, so that a negative reward would show up as a smaller
        // balance.
        Game::PlayerMoneyController().AddMoney(100, "test");
        const int before = Money();
        backPack->AddDebugThing(wood, 10);
        StandAt(FindComponent<TrashMerchantController>()->Object().Position());
        StepSeconds(2);
        // A record is refused as a whole: even the valid 7 that came with the negative reward is
        // not taken over.
        EXPECT_EQ(FindComponent<TrashMerchantController>()->FullLineValue(), 100) << "the record stays as it was";
        EXPECT_GE(Money(), before);
    }
}

TEST_F(MeadowTest, AnAuthoredLineThatCouldNeverBeFullIsRefused) {
    Play();
    // Wrapped in a lambda because the matcher has to make the call itself to catch the exception.
    // Unlike a bad remote record, which is logged and ignored, a bad authored value stops the
    // spawn.
    const auto spawn = [this] {
        Spawn(R"({"template": "Traders/Recycler", "position": [30, 0, 30],
                  "overrides": {"Pad": {"TrashMerchantController": {"fullLineValue": 0}}}})");
    };
    EXPECT_THAT(spawn,
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("expected a number of at least 1, found 0")));
}

TEST_F(MeadowTest, TheTrashCanTakesOnlyFromAPlayerWhoStandsStillAndPaysNothing) {
    Play();
    backPack->AddDebugThing(wood, 27);
    const int before = Money();
    // Walking into the can keeps the player on its pad.
    Drag({270, 200}, {270, 300});
    StandAt(FindComponent<TrashCanTrigger>()->Object().Position() + kForward * 0.7f);
    StepSeconds(1);
    // A full second on the pad costs nothing while the player is still walking.
    EXPECT_EQ(backPack->Count(), 27);
    Lift();
    StepSeconds(3);
    EXPECT_TRUE(backPack->IsEmpty());
    EXPECT_EQ(Money(), before);
}

TEST_F(MeadowTest, TheUpgradesPanelIsOpenWhileThePlayerIsWithTheTrader) {
    Play();
    // Remembered before the move, as a place to return to that is away from the trader.
    const Vec3 start = player->Object().Position();
    StandAt(FindComponent<MerchantController>()->Object().Position() - kForward * 2.0f);
    // The panel has to open within the two steps of StandAt(), while closing is given a second.
    EXPECT_TRUE(FindComponent<UpgradePanelComponent>());
    StandAt(start);
    StepSeconds(1);
    EXPECT_FALSE(FindComponent<UpgradePanelComponent>());

    SetRemote("disableUpgrades", 1);
    Replay();
    // With upgrades disabled the trader himself is absent, not just his panel.
    EXPECT_FALSE(FindComponent<MerchantController>());
}

TEST(ResellerData, ABatchIsAShareOfTheQuestWithinItsBounds) {
    struct Case {
        int remaining;
        float secondsPerItem;
        int batch;
    };
    // At 5 seconds per item, 100 and 1000 remaining items give the bounds 60 and 110, and 201
    // falls between them with 71. Faster work raises the batch: at 1 second it is 200, more than
    // the quest still needs. A pace of 0 gives an empty batch.
    for (const Case& each : {Case{100, 5, 60}, {201, 5, 71}, {1000, 5, 110}, {100, 1, 200}, {100, 0, 0}}) {
        EXPECT_EQ(ResellerData().BatchSize(each.remaining, each.secondsPerItem), each.batch) << each.remaining;
    }
}

TEST_F(MeadowTest, TheResellerComesForALongQuestSellsABatchAndLeaves) {
    CallTheResellerAtOnce();
    Play();
    ASSERT_TRUE(BuyTheResellersBatchForALongQuest());
    const ThingConfig* wanted = FindComponent<QuestsController>()->ActiveQuest()->ThingConfig();
    auto reseller = FindComponent<ResellerController>();
    const int batch = reseller->ItemsPerAsk();
    EXPECT_GT(batch, 0);
    EXPECT_EQ(reseller->CountOfThings(wanted), batch);

    // The path is copied because the config pointer is not carried over the restart; the config is
    // loaded again by this path.
    const std::string wantedPath = wanted->Path();
    Replay();
    wanted = Assets::Load<ThingConfig>(wantedPath);
    reseller = FindComponent<ResellerController>();
    // The batch that was paid for is still in the pile after the restart.
    EXPECT_EQ(reseller->CountOfThings(wanted), batch);
    EXPECT_TRUE(StepUntil([&] { return reseller->AbleAddThings(); }, 30)) << "he comes back for the restored quest";
    StandAt(FindComponent<ResellerPickZone>()->Object().Position());
    StepSeconds(3);
    // The backpack may be smaller than the batch, in which case it is simply filled.
    EXPECT_EQ(backPack->CountOfThings(wanted), std::min(batch, backPack->MaxThingsCount()));

    FindComponent<QuestsController>()->ActiveQuest()->FinishImmideatelly();
    // The offer closes at once with the quest, whereas the walk away takes time and is waited for
    // below.
    EXPECT_FALSE(reseller->AbleAddThings());
    EXPECT_TRUE(StepUntil([] { return !FindComponent<ResellerCreatureAI>(); }, 30));
}

TEST_F(MeadowTest, TheResellerSellsWithoutHisCarpetWhenItIsBroken) {
    // A lone bracket is malformed JSON. It has to be written before the restart, so that the level
    // loads the broken model.
    WriteContent("models/Props/Carpet.json", "[");
    CallTheResellerAtOnce();
    Restart();
    Play();
    ASSERT_TRUE(BuyTheResellersBatchForALongQuest());
    const ThingConfig* wanted = FindComponent<QuestsController>()->ActiveQuest()->ThingConfig();
    EXPECT_GT(FindComponent<ResellerController>()->CountOfThings(wanted), 0);
    // The number of reports is left open; what matters is that the fault is told and the sale
    // still works.
    EXPECT_GE(ExpectError("models/Props/Carpet.json:1"), 1);
}

TEST_F(MeadowTest, TheResellerAndTheGeneratorStayAwayWithoutTheirWidget) {
    WriteContent("icons/ui/clock.svg", "<svg");
    // The reseller is made eager to come, so that he too asks for the widget within the 30
    // seconds.
    SetRemote("resellerData", R"({"datas": [{"MinTimingToShow": 0, "FromLayer": 0}]})");
    Restart();
    Play();
    StandAt(FindComponent<ResourcesGenerator>()->Object().Position());
    StepSeconds(30);
    // Both ask for a copy of the one broken widget, which is told once.
    EXPECT_EQ(ExpectError("icons/ui/clock.svg"), 1);
}

using ShippedResellerTest = LevelTest;

TEST_F(ShippedResellerTest, ReachesHisSpotInEveryLevelFromTheThirdBiomeOnAndInNoneBefore) {
    UseShippedRemoteConfig();
    for (const std::string_view level : {"Meadow3", "Canyon3", "Frost1", "Frost2", "Frost3", "Candy1", "Candy2"}) {
        SCOPED_TRACE(level);
        Restart();
        Enter(level);
        const auto quests = FindComponent<QuestsController>();
        const auto reseller = FindComponent<ResellerController>();
        const auto hasSetOut = [] { return static_cast<bool>(FindComponent<ResellerCreatureAI>()); };
        // Each turn gives the reseller three seconds to set out before the quest is finished for
        // him. The loop ends when he appears, when no quest is left, or after 50 turns, and the
        // check for an active quest comes last, right before it is used.
        for (int skipped = 0; skipped < 50 && !StepUntil(hasSetOut, 3) && quests->ActiveQuest(); ++skipped) {
            quests->ActiveQuest()->FinishImmideatelly();
        }
        // Levels without a reseller have to be played through in the same way, since only then
        // does his absence mean anything. A mismatch ends the test, and the remaining levels are
        // not tried.
        ASSERT_EQ(hasSetOut(), level.starts_with("Frost") || level.starts_with("Candy"));
        if (!hasSetOut()) continue;
        EXPECT_TRUE(StepUntil([&] { return reseller->AbleAddThings(); })) << "the standing player is in his way";
        // Under the shipped settings a batch has to lie between 9 and 40 items, both included.
        EXPECT_THAT(reseller->ItemsPerAsk(), testing::AllOf(testing::Ge(9), testing::Le(40)));
    }
}

}  // namespace
}  // namespace game

/*
 * Covers quests as they are played: how they complete, pay gems, hand over to the next, get stored
 * and return after a restart. Progress is driven by Give, by filling a building's pattern or by
 * Finish, and AwaitQuest steps the game until the turn has moved on. Default stages and unbuilt
 * factories give 13 quests: 0 and 1 for the sawmill, 2 to 4 for the first planks, 5 to 7 for the
 * stair works, 8 to 11 for the stairs, 12 for the last planks. The indices in the tests rest on
 * this order.
 */
#include "characters/upgrades/character_upgrades_controller.h"
#include "engine/storage/prefs.h"
#include "foundation/levels/in_game_controller.h"
#include "foundation/player/player_money_controller.h"
#include "interface/currency/money_info_block.h"
#include "interface/hud/game_ui_controller.h"
#include "quest_yard.h"
#include "quests/hud/quests_panel.h"
#include "world/buildings/buildable_construction.h"
#include "world/buildings/building.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"

namespace game {

namespace {

class QuestProgressTest : public QuestYard {
protected:
    // The level's 100 gems over 13 quests, in integer division: 7 for each.
    static constexpr int kReward = 100 / 13;

    static Building& Named(std::string_view name) { return *FindObject(name)->GetComponent<Building>(); }
    static int Money() { return Game::PlayerMoneyController().MoneyCount(); }
    void Finish(int index) { quests->AllQuests()[index]->FinishImmideatelly(); }
};

TEST_F(QuestProgressTest, ARowPaysOnceAndMovesOnToAQuestThatCountsWhatIsCarried) {
    Enter();
    const int before = Money();
    Give(kWood, 7);
    backPack->DestroyAll();
    // A collect quest counts what was picked up, so losing the wood takes nothing back. The 6 that
    // follow make 13, past the 8 needed.
    EXPECT_EQ(quests->ActiveQuest()->CurrentValue(), 7);
    Give(kWood, 6);
    AwaitQuest(1);
    EXPECT_EQ(Money() - before, kReward);

    Named("Sawmill").Construction()->ThingsPattern()->ForceFill();
    // Filling the site completes the sawmill's quest. The next one asks for 5 wood and the 6 in
    // the backpack cover it at once, so index 2 is passed over and three quests have paid 21 gems.
    AwaitQuest(3);
    StepSeconds(3);
    EXPECT_EQ(quests->GetActiveQuestIndex(), 3);
    EXPECT_EQ(Money() - before, 3 * kReward);
}

TEST_F(QuestProgressTest, AQuestPaysAsItCompletesWhileItsRowShowsTheGemsLanding) {
    Enter();
    const Ref<GameUIController> screen = GameUIController::Instance();
    const Ref<MoneyInfoBlock> counter = screen->MoneyBlock();
    const int before = Money();
    Give(kWood, 8);
    EXPECT_EQ(Money() - before, kReward);
    // The balance rises at once, while the counter on the screen waits for the flying gems, so the
    // two are compared separately.
    EXPECT_EQ(counter->CurrentCount(), before);
    ASSERT_TRUE(StepUntil([&] { return counter->CurrentCount() > before; }));
    EXPECT_LT(counter->CurrentCount(), Money()) << "the first gem has landed, the others fly";
    ASSERT_TRUE(StepUntil([&] { return counter->CurrentCount() == Money(); }));
    AwaitQuest(1);

    // As when the level finishes: the row goes before its bar has filled.
    Finish(1);
    // The payment must not depend on the row's animation, which is cut short here.
    screen->QuestsPanel()->Hide();
    StepSeconds(2);
    EXPECT_FALSE(screen->QuestsPanel()->Object().IsActive());
    EXPECT_EQ(Money() - before, 2 * kReward);
}

TEST_F(QuestProgressTest, AQuestStoredAsDoneButNotAsPaidIsPaidOnce) {
    Restart();
    // 13 quests, the first at 8 and not paid.
    Prefs::SetString("PP_qsaYard", "DQAIAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    Enter();
    // The stored value already meets the first quest's target, so the quest is paid on entry
    // without any wood being collected.
    AwaitQuest(1);
    EXPECT_EQ(Money(), kReward);
    // Gives the paid state time to be stored; otherwise the next start would find the quest unpaid
    // and pay it again.
    StepSeconds(4);

    Restart();
    Enter();
    StepSeconds(2);
    EXPECT_EQ(quests->GetActiveQuestIndex(), 1);
    EXPECT_EQ(Money(), kReward);
}

TEST_F(QuestProgressTest, AQuestDoneAheadPaysForThoseBeneathItAndIsPassedOver) {
    Enter();
    const int before = Money();
    // Finishing index 4 settles 1, 2 and 3 beneath it as well: 4 times 7 is 28 gems.
    Finish(4);
    StepSeconds(3);
    EXPECT_EQ(Money() - before, 4 * kReward) << "its own, two collect quests and the sawmill, but not the active one";
    EXPECT_EQ(quests->GetActiveQuestIndex(), 0);
    Finish(0);
    // Indices 1 to 4 are done by now, so the turn goes from 0 straight to 5.
    AwaitQuest(5);

    // The events are joined into one text so that a single expression can check their order.
    // Starts are reported by chain, numbered from 00, and not by quest.
    std::string started;
    for (const Json& event : AnalyticsEvents("level_started")) started += event.Dump();
    EXPECT_THAT(started,
                testing::ContainsRegex("00_CreateFactory-FACTORY_SAWMILL.*01_PutResourcesOnMain.*02_CreateFactory"));
    EXPECT_EQ(Prefs::GetInt("PP_Aqtx"), 2);
}

TEST_F(QuestProgressTest, QuestsDoneAllAtOnceAreReportedCompleteOnceEach) {
    Enter();
    for (int quest = 0; quest < 8; ++quest) Finish(quest);
    // Quests 0 to 7 make up the first three chains, hence the three reports below.
    ASSERT_TRUE(StepUntil([&] { return quests->GetActiveQuestIndex() > 7; }));
    std::vector<std::string> completed;
    for (const Json& event : AnalyticsEvents("level_completed")) completed.push_back(event.At("tag").Text());
    EXPECT_THAT(completed, testing::ElementsAre(testing::EndsWith("00_CreateFactory-FACTORY_SAWMILL"),
                                                testing::EndsWith("01_PutResourcesOnMain-Block-Wood Processed"),
                                                testing::EndsWith("02_CreateFactory-FACTORY_STAIR_WORKS")));
}

TEST_F(QuestProgressTest, ARestartResumesTheSameQuestAtTheSameValueAndReward) {
    Enter();
    Give(kWood, 8);
    AwaitQuest(1);
    // Without this the next wood quest would count the 8 wood still carried and be done as it
    // begins, and index 2 would be skipped.
    backPack->DestroyAll();
    Named("Sawmill").Construction()->ThingsPattern()->ForceFill();
    AwaitQuest(2);
    Give(kWood, 3);
    // Waits until the quests have been stored again with the 3 wood.
    StepSeconds(4);
    // 13 quests: 8 and paid, 1 and paid, 3, then zeros.
    EXPECT_EQ(Prefs::GetString("PP_qsaYard"), "DQAIAAEBAAEDAAAA" + std::string(39, 'A') + "=");

    Restart();
    Enter();
    EXPECT_EQ(quests->GetActiveQuestIndex(), 2);
    EXPECT_EQ(quests->ActiveQuest()->CurrentValue(), 3);
    EXPECT_EQ(quests->ActiveQuest()->CompletionReward(), kReward);

    FindComponent<InGameController>()->FinishLevel();
    // A finished level must start afresh next time, so both of its records go.
    EXPECT_FALSE(Prefs::HasKey("PP_qsaYard"));
    EXPECT_FALSE(Prefs::HasKey("rewWaYard"));
}

TEST_F(QuestProgressTest, AQuestIsNeverStoredAheadOfWhatWasBuiltForIt) {
    Enter();
    // The quests are stored at 3 s and 6 s, and the turn of the sites comes just after.
    StepSeconds(4);
    const std::string before = Prefs::GetString("PP_qsaYard");
    Named("Sawmill").Construction()->ThingsPattern()->ForceFill();
    // The restart comes as soon as the quest record changes. If that record could get ahead of
    // what is stored for the sites, the quest would come back as done beside an unbuilt sawmill.
    ASSERT_TRUE(StepUntil([&] { return Prefs::GetString("PP_qsaYard") != before; }));

    Restart();
    Enter();
    EXPECT_TRUE(Named("Sawmill").IsBuilt());
}

TEST_F(QuestProgressTest, ADamagedOrMismatchedRecordCountsAsNone) {
    for (const char* record : {"DQAIAAEB", "AQAIAAE=", "DQ==", "not base64!"}) {
        Restart();
        // The record is planted between Restart and Enter, so the level starts from it and not
        // from what the round before had stored.
        Prefs::SetString("PP_qsaYard", record);
        Enter();
        EXPECT_EQ(quests->GetActiveQuestIndex(), 0) << record;
        EXPECT_EQ(quests->ActiveQuest()->CurrentValue(), 0) << record;
    }
    // The bound covers the four rounds together, so a bad record must not raise an error each
    // time.
    EXPECT_LE(TakeErrors().size(), 1u);
}

TEST_F(QuestProgressTest, AnUpgradeOutOfReachIsPassedOverWhenItsTurnComesAndNotForSpendingLater) {
    WriteContent("assets/Quests/Upgrade.json", R"({"type": "UpgradeCharacteristicsQuestConfig",
        "upgrades": [{"LevelConfig": "Yard", "UpgradeType": "Backpack", "UpgradeLevel": 1}],
        "visualsInfo": [{"UpgradeType": "Backpack", "UpgradeDescription": "QUEST_BACKPACK"}]})");
    // The gems are handed out before any level is entered, so the services have to be started
    // here.
    StartServices();
    Game::PlayerMoneyController().AddMoney(100, "test");

    SetRemote("disableUpgrades", 1);
    Restart();
    Enter();
    EXPECT_EQ(quests->GetActiveQuestIndex(), 1) << "there is no trader";

    SetRemote("disableUpgrades", 0);
    Restart();
    Enter();
    CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    ASSERT_TRUE(upgrades.UpgradeCharacteristics(UpgradeType::FarmCapacity, false));
    // Whether the quest is within reach is settled when its turn comes. The 100 gems were enough
    // on entry, so spending them on speed must leave the quest active instead of passing it over.
    ASSERT_TRUE(upgrades.UpgradeCharacteristics(UpgradeType::Speed, true));
    StepSeconds(3);
    EXPECT_EQ(quests->GetActiveQuestIndex(), 0) << "the gems went on something else, and can be earned again";
    Game::PlayerMoneyController().AddMoney(10, "test");
    ASSERT_TRUE(upgrades.UpgradeCharacteristics(UpgradeType::Backpack, true));
    AwaitQuest(1);
    EXPECT_TRUE(quests->AllQuests()[0]->IsRewardTaken());
}

TEST_F(QuestProgressTest, AnUpgradeThatCanRiseNoMoreDoesNotHoldUpTheLevel) {
    // The remote table stops short of the level that the quest asks for.
    WriteContent("assets/Quests/Upgrade.json", R"({"type": "UpgradeCharacteristicsQuestConfig",
        "upgrades": [{"LevelConfig": "Yard", "UpgradeType": "Backpack", "UpgradeLevel": 2}],
        "visualsInfo": [{"UpgradeType": "Backpack", "UpgradeDescription": "QUEST_BACKPACK"}]})");
    SetRemote("upgradesRemoteData", R"({"useRemoteUpgrades": true,
        "upgradesInfo": [{"name": "Backpack", "Levels": [{"Value": 0}, {"Value": 9, "Cost": 60}]}]})");
    StartServices();
    Game::PlayerMoneyController().AddMoney(100, "test");
    Enter();
    ASSERT_EQ(quests->GetActiveQuestIndex(), 0);
    // The table ends at level 1 and the quest asks for 2. This purchase reaches the top, so the
    // quest cannot complete and has to give way.
    ASSERT_TRUE(Game::CharacterUpgradesController().UpgradeCharacteristics(UpgradeType::Backpack, true));
    StepSeconds(3);
    const Ref<BaseQuest> upgrade = quests->AllQuests()[0];
    EXPECT_FALSE(upgrade->IsCompleted());
    ASSERT_NE(quests->ActiveQuest(), upgrade) << "the construction would take nothing of the later stages";
    // Each round finishes the active quest and waits for another to take its place. The loop ends
    // when none is active, and the level counts as done although the upgrade quest never
    // completed.
    while (const Ref<BaseQuest> quest = quests->ActiveQuest()) {
        quest->FinishImmideatelly();
        ASSERT_TRUE(StepUntil([&] { return quests->ActiveQuest() != quest; }));
    }
    EXPECT_TRUE(quests->AllQuestsDone());
}

TEST_F(QuestProgressTest, ASupplyQuestEndsWhenTheSiteTakesNoMoreOfItsItem) {
    Enter();
    const Ref<ThingsPattern> hut = FindComponent<InGameController>()->MainConstruction()->Pattern();
    BaseQuest& stairs = *quests->AllQuests()[11];
    ASSERT_EQ(stairs.QuestName(), "PutResourcesOnMain-Block-Stair");
    // As after a restart where a node takes several items: the count is behind when the last one arrives.
    hut->ForceFill();
    // The arrival of the last stair is signalled by hand. The quest has to end because the full
    // pattern takes no more stairs, not because its own count has reached 4.
    hut->OnThingPlaced.Invoke(Item(kStair));
    EXPECT_TRUE(stairs.IsCompleted());
}

TEST_F(QuestProgressTest, BuildingsAreLockedByModeAndHiddenUntilTheirStage) {
    stages =
        R"([{"CompleteThings": [{"Thing": "Things/Block-Wood Processed", "Factor": 0.5}, {"Thing": "Things/Block-Stair", "Factor": 0.5}]}])";
    // Both buildings serve the single stage, so locking by stage leaves the stair works open,
    // while locking by chain holds it back until its own chain comes. The sawmill belongs to the
    // first chain and is open in all three modes.
    for (const auto& [mode, locked] : {std::pair("ByChain", true), {"ByStage", false}, {"WithoutLock", false}}) {
        SetRemote("questsBuildingsLockMode", mode);
        Restart();
        Enter();
        EXPECT_FALSE(Named("Sawmill").IsLocked()) << mode;
        EXPECT_EQ(Named("StairWorks").IsLocked(), locked) << mode;
        EXPECT_FALSE(Named("StairWorks").IsHideaded()) << mode;
    }
}

TEST_F(QuestProgressTest, TheNextStageOpensItsBuildingsAndItsItems) {
    SetRemote("questsBuildingsLockMode", "ByStage");
    Enter();
    const Ref<ThingsPattern> hut = FindComponent<InGameController>()->MainConstruction()->Pattern();
    EXPECT_TRUE(Named("StairWorks").IsLocked() && Named("StairWorks").IsHideaded());
    EXPECT_TRUE(hut->AllowToGrabThings()->contains(Item(kPlank)));
    EXPECT_FALSE(hut->AllowToGrabThings()->contains(Item(kStair)));

    // Index 4 ends the first stage and settles the quests beneath it, but the active quest 0 needs
    // a finish of its own. Quest 5 is then the first of the second stage.
    Finish(4);
    Finish(0);
    AwaitQuest(5);
    EXPECT_FALSE(Named("StairWorks").IsLocked() || Named("StairWorks").IsHideaded());
    EXPECT_TRUE(hut->AllowToGrabThings()->contains(Item(kStair)));
}

}  // namespace

}  // namespace game

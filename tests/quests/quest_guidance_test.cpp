/*
 * Follows the help a player gets towards a quest: the next step, the arrow, the camera that shows
 * the target and the tutorial of the first level. The next step depends on what the backpack
 * holds, so tests fill it with Give and turn the resulting target into a place name with PlaceOf.
 * Remote values, content and the guide are set before Enter, which builds the level from them. The
 * last test leaves the small yard for Meadow2, since it needs a heap that can be mined out.
 */
#include "characters/upgrades/character_upgrades_controller.h"
#include "engine/camera/camera_director.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "foundation/levels/in_game_controller_base.h"
#include "interface/hud/game_ui_controller.h"
#include "quest_yard.h"
#include "quests/guidance/destination_arrow.h"
#include "quests/hud/quests_panel.h"
#include "quests/tutorial/drag_tutorial_block.h"
#include "support/game/level_test.h"
#include "world/merchants/trash_merchant_controller.h"
#include "world/mining/blocks/mining_zone_solid.h"
#include "world/mining/mining_unit.h"
#include "world/things/thing.h"

namespace game {

namespace {

class QuestGuidanceTest : public QuestYard {
protected:
    // Inactive objects are included because a test also looks at the arrow after its object has
    // been switched off.
    static Ref<DestinationArrow> Arrow() { return FindComponent<DestinationArrow>(Inactive::Include); }
    static std::string LiveCamera() { return FindComponent<CameraDirector>()->Live()->Object().Name(); }

    /// The name of the nearest landmark.
    static std::string PlaceOf(Ref<SceneObject> target) {
        if (!target) return "nowhere";
        const auto distance = [&](const char* path) {
            return Distance(FindObject("Tree")->Resolve(path)->Position(), target->Position());
        };
        // Places are compared by distance, not identity, so a target near a landmark counts as
        // that landmark. The paths are resolved from the tree, which is just a starting object,
        // and a tie goes to the earlier name.
        return std::ranges::min({"Tree", "MainConstruction", "Sawmill", "Sawmill/Built/Intake",
                                 "Sawmill/Built/GiveAway", "StairWorks/Built/Intake", "StairWorks/Built/GiveAway"},
                                {}, distance);
    }
};

TEST_F(QuestGuidanceTest, TheNextStepDependsOnWhatIsCarried) {
    Enter(ShippedFactories(true));
    // Second from the end is the quest that puts 4 stairs into the hut; the last planks come after
    // it. It can be asked for its next step without being active.
    BaseQuest& bringStairs = **(quests->AllQuests().end() - 2);
    // One stair takes one plank and one plank takes one wood, so 3 wood fall short of 4 stairs and
    // 4 are enough; one plank beside 3 stairs also completes the four. The backpack is full at 27:
    // with 26 wood and one plank or stair nothing more fits, so the player is sent to use what is
    // already carried.
    const std::tuple<int, int, int, const char*> cases[] = {
        // Wood, planks, stairs.
        {0, 0, 0, "Tree"},
        {3, 0, 0, "Tree"},
        {4, 0, 0, "Sawmill/Built/Intake"},
        {0, 4, 0, "StairWorks/Built/Intake"},
        {0, 1, 3, "StairWorks/Built/Intake"},
        {26, 1, 0, "StairWorks/Built/Intake"},
        {0, 0, 4, "MainConstruction"},
        {26, 0, 1, "MainConstruction"},
    };
    for (const auto& [wood, planks, stairs, place] : cases) {
        backPack->DestroyAll();
        Give(kWood, wood);
        Give(kPlank, planks);
        Give(kStair, stairs);
        EXPECT_EQ(PlaceOf(bringStairs.FindNextStep().value().target.Transform), place)
            << wood << " " << planks << " " << stairs;
    }
}

TEST_F(QuestGuidanceTest, FinishedItemsAloneNeverLeadToAnInput) {
    Enter(ShippedFactories(true));
    quests->AllQuests()[0]->FinishImmideatelly();
    AwaitQuest(1);
    // Planks without wood give the sawmill nothing to take, so the way starts at the tree again.
    Give(kPlank, 3);
    EXPECT_EQ(PlaceOf(quests->GuidanceTarget()), "Tree");
}

TEST_F(QuestGuidanceTest, ABackpackFullOfOtherThingsIsSentToMakeRoom) {
    Enter(ShippedFactories() + R"(, {"template": "Traders/TrashCan", "name": "Can", "position": [0, 0, 40]})");
    // The order matters, as each answer depends on the one before: 27 stones send the player to
    // the can, 14 still do, 13 end it, and 20 on the way up do not start it again.
    for (const auto& [stones, toCan] : {std::pair(26, false), {27, true}, {14, true}, {13, false}, {20, false}}) {
        while (backPack->Count() > stones) backPack->GetThing(Item("Block-Stone"))->Destroy(0);
        // The loop above has brought the count down to the wanted number or less, so the
        // difference is never negative.
        Give("Block-Stone", stones - backPack->Count());
        EXPECT_EQ(quests->GuidanceTarget()->IsWithin(*FindObject("Can")), toCan) << stones;
    }
}

TEST_F(QuestGuidanceTest, TheTradersQuestsFollowTheirTraders) {
    WriteContent("assets/Quests/Upgrade.json", R"({"type": "UpgradeCharacteristicsQuestConfig",
        "upgrades": [{"LevelConfig": "Yard", "UpgradeType": "Backpack", "UpgradeLevel": 1}],
        "visualsInfo": [{"UpgradeType": "Backpack", "UpgradeDescription": "QUEST_BACKPACK"}]})");
    Enter(ShippedFactories() + R"(, {"template": "Traders/Recycler", "name": "Seller", "position": [0, 0, 40]})");
    BaseQuest& upgrade = *quests->AllQuests().front();
    EXPECT_EQ(upgrade.GetDescription(), "Upgrade <color=#b24ac8>Backpack");
    EXPECT_EQ(quests->GetActiveQuestIndex(), 1) << "an upgrade that the player cannot pay for is passed over";
    // The quest was passed over and is not active, so it is switched on by hand to follow the
    // upgrades below.
    upgrade.SetIsActive(true);
    // Speed comes first to show that another upgrade does not complete the quest. The false lets
    // both go through although the player has no gems to pay with.
    for (const UpgradeType type : {UpgradeType::Speed, UpgradeType::Backpack}) {
        EXPECT_FALSE(upgrade.IsCompleted());
        Game::CharacterUpgradesController().UpgradeCharacteristics(type, false);
    }
    EXPECT_TRUE(upgrade.IsCompleted());

    // The upgrade quest moves the others up by one: the sawmill's quests are 1 and 2, the first
    // planks 3 to 5, and recycling comes next.
    BaseQuest& recycle = *quests->AllQuests()[6];
    const auto merchant = FindComponent<TrashMerchantController>();
    EXPECT_EQ(PlaceOf(recycle.FindNextStep().value().target.Transform), "Tree");
    Give(kWood, 20);
    EXPECT_TRUE(recycle.FindNextStep().value().target.Transform == &merchant->Object());
    recycle.SetIsActive(true);
    merchant->OnValueSetted.Invoke(40);
    // A smaller value after a larger one must not take progress back.
    merchant->OnValueSetted.Invoke(10);
    EXPECT_EQ(recycle.CurrentValue(), 40);
    merchant->OnExchangedResources.Invoke();
    EXPECT_TRUE(recycle.IsCompleted());
}

TEST_F(QuestGuidanceTest, TheArrowServesOnlyTheActiveQuestAndOnlyAsFarAsTheRemoteDataSays) {
    SetRemote("arrowData", R"({"questsInfo": [{"levelName": "Yard", "toQuest": 3}]})");
    Enter();
    StepSeconds(2);
    EXPECT_EQ(PlaceOf(Arrow()->Target()), "Tree");
    // The tree stands at (-20, 0, -20), hence this direction from the middle of the yard.
    EXPECT_LT(Angle(Arrow()->Object().Forward(), {-1, 0, -1}), 15);
    Give(kWood, 8);
    AwaitQuest(1);
    EXPECT_EQ(PlaceOf(Arrow()->Target()), "Sawmill");

    // The third quest is done before its turn, and must not steer after it.
    FindObject("Sawmill")->FindChild("Built")->SetActive(true);
    quests->ActiveQuest()->FinishImmideatelly();
    AwaitQuest(3);
    // The 8 wood still carried cover the 5 that the third quest asks for, which is why index 2 was
    // skipped. One more wood is what that quest would react to if it were still listening.
    Give(kWood, 1);
    EXPECT_EQ(PlaceOf(Arrow()->Target()), "Sawmill/Built/Intake");
    quests->ActiveQuest()->FinishImmideatelly();
    // A limit of 3 includes index 3, so the arrow goes out at index 4.
    AwaitQuest(4);
    EXPECT_FALSE(Arrow()->Object().IsActive());
}

TEST_F(QuestGuidanceTest, TheSimpleArrowPointsAtTheQuestsOwnPlace) {
    SetRemote("arrowData", R"({"arrowType": 1, "questsInfo": [{"levelName": "Yard"}]})");
    SetRemote("skipAllCollectQuests", 1);
    Enter();
    // This type points at the site the quest is about, while the guidance target is the next
    // errand, here the wood to build it with.
    EXPECT_EQ(PlaceOf(Arrow()->Target()), "Sawmill");
    EXPECT_EQ(PlaceOf(quests->GuidanceTarget()), "Tree");

    FindComponent<InGameControllerBase>()->FinishLevel();
    StepSeconds(3);
    EXPECT_FALSE(Arrow()->IsShowed()) << "a quest that is left over stays out of the finish shot";
}

TEST_F(QuestGuidanceTest, TheRowShowsTheTargetUntilTheScreenIsTouched) {
    Enter();
    Press("ShowTarget");
    StepSeconds(0.5f);
    EXPECT_EQ(LiveCamera(), "QuestCamera");
    Input::PressFinger(0, {200, 200});
    StepSeconds(0.15f);
    EXPECT_EQ(LiveCamera(), "PlayerCamera");
}

TEST_F(QuestGuidanceTest, TheFirstLevelOpensWithTheIntroAndShowsTheSiteAfterItsFirstQuest) {
    // Enter pastes this template into the scene, so it must be set first.
    guide = "Level/FirstGuide";
    Enter();
    const Ref<GameUIController> screen = GameUIController::Instance();
    EXPECT_EQ(LiveCamera(), "IntroCamera");
    // The row stays empty during the intro, although the level already has its quests.
    EXPECT_FALSE(screen->QuestsPanel()->ActiveQuest());
    ASSERT_TRUE(StepUntil([] { return FindComponent<InGameControllerBase>()->GameState() == GameState::InGame; }));
    EXPECT_TRUE(Prefs::HasKey("PP_Intr"));

    ASSERT_TRUE(StepUntil([&] { return screen->DragTutorial()->Object().IsActive(); }));
    EXPECT_EQ(screen->QuestsPanel()->ActiveQuest(), quests->ActiveQuest());
    Drag({270, 300}, {270, 400});
    StepSeconds(1);
    Lift();
    EXPECT_FALSE(screen->DragTutorial()->Object().IsActive());

    Give(kWood, 8);
    StepSeconds(8);
    EXPECT_EQ(LiveCamera(), "MainBuildingCamera");
    // The first quest has its 8 wood, but the index stays at 0 while the camera shows the site,
    // until the button is pressed.
    EXPECT_EQ(quests->GetActiveQuestIndex(), 0);
    Press("OnPressContinue");
    AwaitQuest(1);
    EXPECT_EQ(LiveCamera(), "PlayerCamera");

    // Long enough for the progress to be stored, so that the restart resumes at the second quest.
    StepSeconds(4);
    Restart();
    Enter();
    EXPECT_EQ(LiveCamera(), "PlayerCamera");
    // The screen kept above dates from before the restart, so it is looked up again.
    EXPECT_EQ(GameUIController::Instance()->QuestsPanel()->ActiveQuest(), quests->AllQuests()[1]);
}

using HeapGuidanceTest = LevelTest;

TEST_F(HeapGuidanceTest, APlayerWhoHasMinedAHeapOutIsLedOffItSoThatItGrowsBack) {
    Enter("Meadow2");
    const auto quests = FindComponent<QuestsController>();
    const auto heap = FindComponent<MiningZoneSolid>();
    const ThingConfig* stone = Assets::Load<ThingConfig>("Things/Block-Stone");
    ASSERT_TRUE(StepUntil([&] { return quests->ActiveQuest() && quests->ActiveQuest()->ThingConfig() == stone; }));
    StandAt("Stone heap", {-3, 0, 0});
    heap->RemoveCount(*Player().GetComponent<MiningUnit>(), stone, 100);
    StepSeconds(1);
    ASSERT_TRUE(heap->IsEmpty());

    // The player goes where the guidance points. If that lay on the empty heap, the player would
    // still be standing on it and the stone could not grow back.
    Player().SetPosition(quests->GuidanceTarget()->Position());
    Step(2);
    EXPECT_TRUE(heap->CanMine());
}

}  // namespace

}  // namespace game

/*
 * Tests building sites: how a drawing becomes nodes, how a site takes items from whoever stands in
 * its trigger, how remote data bends those rules, and how a finished site turns into a building.
 * Many tests play kSite with the hut that SetUp writes, fill the backpack with Give and let time
 * pass on the spot. Remote values are set before Play, and Replay shows what a restart keeps.
 */
#include "engine/physics/collider.h"
#include "engine/scene/bound_operation.h"
#include "foundation/remote/parsed_remote_data.h"
#include "interface/ads/interstitials_controller.h"
#include "world/buildings/buildable_construction.h"
#include "world/buildings/building.h"
#include "world/patterns/parsed_remote_pattern_stages_data.h"
#include "world/patterns/pattern_replacer.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr auto kSite = R"({"BoxCollider": {"isTrigger": true, "size": 4},
                           "ThingsPattern": {"triggerCollider": ".", "patternConfig": "Hut"}})";

/// The hut is four logs and a stone.
class SiteTest : public WorldTest {
protected:
    void SetUp() override {
        // Written before WorldTest::SetUp so that the pattern exists by the time a scene asks for
        // it. A dot leaves its cell empty.
        WriteContent("assets/Hut.json", R"({"Legend": {"W": "Things/Block-Wood", "S": "Things/Block-Stone"},
                                            "Layers": [["WWS", "WW."]]})");
        WorldTest::SetUp();
    }

    static Ref<ThingsPattern> Site() { return FindComponent<ThingsPattern>(Inactive::Include); }

    void SetWoodCoefficient(float coefficient) {
        SetRemote("increasedData",
                  fmt::format(R"({{"UseIncreasedPattern": true, "IncreasedInfo": [{{"PatternName": "Hut",
            "Coefficients": [{{"ThingConfigName": "Block-Wood", "PatternCoefficient": {}}}]}}]}})",
                              coefficient));
    }

    void Deliver(const ThingConfig* config, int count) {
        Give(config, count);
        StandAt(kZero);
        // Half a second an item; the player stays on the site afterwards, so later frames can go
        // on unloading.
        StepSeconds(0.5f * static_cast<float>(count));
    }
};

TEST_F(SiteTest, ADrawingStandsCentredWithItsFirstRowFarthest) {
    const auto* config = Assets::FromText<ThingsPatternConfig>(R"({"Cell": 2, "Layers": [["W.", ".."], ["..", ".>"]],
        "Legend": {"W": "Things/Block-Wood", ">": {"Thing": "Things/Block-Stair", "Rotation": [0, 90, 0]}}})");
    ASSERT_EQ(config->Nodes.size(), 2u);
    // The drawing is centred in x and z but stands on the ground. With a cell of 2, column 0 gives
    // x = (0 - 0.5) * 2, row 0 gives z = (0.5 - 0) * 2, and layer 0 has its middle at y = 1.
    EXPECT_THAT(config->Nodes[0].Position, IsAt(Vec3(-1, 1, 1)));
    EXPECT_THAT(config->Nodes[1].Position, IsAt(Vec3(1, 3, -1)));
    EXPECT_THAT(config->Nodes[1].Scale, IsAt(Vec3(2)));
    EXPECT_EQ(config->Nodes[1].Rotation.y, 90);
    EXPECT_THROW(Assets::FromText<ThingsPatternConfig>(R"({"Layers": [["?"]]})"), ContentError);
}

TEST_F(SiteTest, TakesWhatItNeedsFromTheTopAtItsOwnPace) {
    Play(kSite);
    std::vector<const ThingConfig*> placed;
    Site()->OnThingPlaced.Subscribe(backPack.Get(), [&](const ThingConfig* config) { placed.push_back(config); });
    Give(wood, 5);
    Give(stone);
    Give(planks);
    StandAt(kZero);
    StepSeconds(0.3f);
    // The planks on top aren't needed and are passed over; then the stone goes, then a log. Two of
    // five nodes give the 0.4.
    EXPECT_THAT(placed, ElementsAre(stone, wood));
    EXPECT_TRUE(backPack->IsUnpacking());
    EXPECT_FLOAT_EQ(Site()->FillRate(), 0.4f);
    EXPECT_TRUE(std::ranges::equal(Site()->RequiredThings(), ThingSet{wood}));

    StepSeconds(2);
    EXPECT_TRUE(Site()->IsCompleted());
    EXPECT_FALSE(backPack->IsUnpacking());
    EXPECT_THAT(Carried(), ElementsAre(wood, planks));
    EXPECT_THAT(Site()->NodesMap().Find(stone)->front().CurrentThing->Position(), IsAt(Vec3(1, 0.5f, 0.5f)));
}

TEST_F(SiteTest, ObeysItsLockItsFilterAndTheCarriersRights) {
    Play(kSite);
    Spawn<BackPackController>(R"({"template": "World/Carrier", "position": [1, 0, 0],
                                  "BackPackController": {"ableBuildThings": false}})")
        ->AddDebugThing(wood, 1);
    Site()->SetIsLocked(true);
    Site()->SetAllowToGrabThings(ThingSet{wood});
    Give(wood);
    Deliver(stone, 1);
    EXPECT_EQ(Site()->FillRate(), 0);

    Site()->SetIsLocked(false);
    StepSeconds(1);
    EXPECT_THAT(Carried(), ElementsAre(stone));
    // One log, not two: the carrier beside the player also has wood but may not build. The stone
    // is held back by the filter.
    EXPECT_EQ(Site()->GetCountOfThings(wood), 1);
}

TEST_F(SiteTest, OnlyTheMainConstructionTakesFromARunnerWhenThatIsSwitchedOff) {
    SetRemote("resourcesTakeInfo", R"({"placeToFactoryOnRun": false})");
    // The speed is so low that the player counts as running yet stays inside the trigger; the box
    // gives it ground with its top at y = 0.
    Play(std::string(kSite) + R"(, {"position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}},
                                   {"template": "UI/Canvas", "children": [{"template": "UI/Joystick"}]})",
         R"("PlayerMovement": {"speed": 0.01},)");
    Drag({200, 400}, {200, 600});
    ASSERT_TRUE(backPack->IsMove());
    EXPECT_TRUE(backPack->CanPick());
    Deliver(wood, 1);
    EXPECT_EQ(backPack->Count(), 1);

    Site()->MarkAsMainConstruction();
    Step(2);
    EXPECT_TRUE(backPack->IsEmpty());
}

TEST_F(SiteTest, ACoefficientBelowOneAbsorbsItems) {
    SetWoodCoefficient(0.5f);
    Play(kSite);
    Deliver(wood, 3);
    StepSeconds(1);
    // Three logs at 0.5 are worth 1.5, which fills one node. Turned round, four nodes cost 4 / 0.5
    // = 8 logs.
    EXPECT_EQ(Site()->GetCountOfThings(wood), 1);
    EXPECT_EQ(Site()->GetAdditivePlacedVisualThingCount(wood), 1);
    EXPECT_EQ(Site()->GetPatternValueWithCoefficient(4, wood), 8);
    EXPECT_EQ(Site()->Object().Children().size(), 1u) << "the stand-ins vanish";
}

TEST_F(SiteTest, ACoefficientAboveOneCarriesItsFractionOverAndDropsTheSurplus) {
    SetWoodCoefficient(2.5f);
    Play(kSite);
    Deliver(wood, 1);
    EXPECT_EQ(Site()->GetCountOfThings(wood), 2);
    Deliver(wood, 2);
    // The first log gave 2 and left 0.5 over; the second is then worth 3, but two nodes are open,
    // so the rest is dropped and the third log stays in the backpack.
    EXPECT_EQ(Site()->GetCountOfThings(wood), 4);
    EXPECT_EQ(backPack->Count(), 1);
}

TEST_F(SiteTest, AnInterstitialIsMadeUpForWithAnItemASecond) {
    SetRemote("interstitialsInfo", R"({"showOnPutResourcesOnMain": true, "nextInterstitialAppear": 0})");
    Play(kSite, R"("UserUnit": {},)");
    Game::InterstitialsController().UpdateNextInterstitialTime();
    Site()->MarkAsMainConstruction();
    Site()->SetIsLocked(true);
    Give(wood, 4);
    StandAt(kZero);
    Game::InterstitialsController().OnInterstitialTimePassed.Invoke(3);
    // The same 3 once more adds nothing: three seconds stand for three items, not six. The lock
    // keeps ordinary unloading out of this count.
    Game::InterstitialsController().OnInterstitialTimePassed.Invoke(3);
    EXPECT_EQ(Site()->GetCountOfThings(wood), 3);
}

TEST_F(SiteTest, StagesComeFromTheRemoteDataOrElseAskForAPartOfEverything) {
    const auto stages = [] { return Game::ParsedRemoteData().PatternStagesData().GetStages(*Site()); };
    SetRemote("patternStagesData", R"({"Patterns": [{"Name": "Hut", "Stages": [{}]}, {"Name": "Shed"}, {}]})");
    Play(kSite);
    // None of the three entries yields a usable stage, so the checks below run on the fallback
    // stage.
    for (const char* text :
         {"Empty Stage", "wrong stage, pName: Hut", "miss Stages, pName: Shed", "miss pattern name"}) {
        ExpectError(text);
    }
    ASSERT_EQ(stages().size(), 1u);
    Deliver(wood, 1);
    EXPECT_FALSE(stages()[0].IsComplete(*Site()));
    Deliver(stone, 1);
    // One log of four and the stone are enough: the fallback asks for a share of each kind, not
    // for the whole.
    EXPECT_TRUE(stages()[0].IsComplete(*Site()));

    Restart();
    SetRemote("patternStagesData", R"({"Patterns": [{"Name": "Hut", "Stages": [
        {"CompleteThings": [{"Thing": "block-wood"}, {"Thing": "Block-Wood", "Factor": 0.8}]},
        {"CompleteThings": [{"Thing": "Block-Sand"}]}]}]})");
    Play(kSite);
    ExpectError("Can't  find thing with name: block-wood");
    ASSERT_EQ(stages().size(), 2u);
    // Names are matched with their case, so "block-wood" is dropped and one entry remains, whose 4
    // * 0.8 = 3.2 comes to 3.
    ASSERT_EQ(stages()[0].CompleteThings.size(), 1u);
    EXPECT_EQ(stages()[0].CompleteThings[0].FactorToCount(4), 3);
    // The hut needs no sand, so this stage counts as complete instead of waiting for it.
    EXPECT_TRUE(stages()[1].IsComplete(*Site()));
    ExpectError("Wrong item in stage: Block-Sand");
}

TEST_F(SiteTest, ABuildingIsRaisedOverRestartsAndBuiltOnce) {
    const std::string scene = R"({"template": "Buildings/Factory", "position": [0, 0, 2], "overrides": {
        "Site": {"ThingsPattern": {"patternConfig": "Hut"}},
        "Built": {"FactoryController": {"factoryConfig": "Factories/Sawmill"}}}})";
    Play(scene);
    Ref<Building> building = FindComponent<Building>();
    EXPECT_EQ(building->BuildingType(), BuildingType::Factory);
    building->SetIsLocked(true);
    Deliver(wood, 3);
    EXPECT_EQ(backPack->Count(), 3);
    EXPECT_TRUE(FindObject("Lock"));
    building->SetIsHideaded(true);
    EXPECT_FALSE(FindObject("Lock") || FindObject("Marks"));
    building->SetIsLocked(false);

    Replay(scene);
    building = FindComponent<Building>();
    // Three of the hut's four logs are in by now.
    EXPECT_TRUE(std::ranges::equal(building->RequiredForBuild(), ThingCounts{{wood, 1}, {stone, 1}}));
    int timesBuilt = 0;
    building->Construction()->OnBuilt.Subscribe(building.Get(), [&] { ++timesBuilt; });
    Give(stone);
    Deliver(wood, 1);
    EXPECT_TRUE(building->Construction()->IsCompleted());
    // IsCompleted turns true once the nodes are filled, IsBuilt only after the landing, so code
    // that needs the finished building has to ask for the latter.
    EXPECT_FALSE(building->IsBuilt()) << "the last block is still landing";
    StepSeconds(1);
    EXPECT_EQ(timesBuilt, 1);
    EXPECT_TRUE(FindObject("Built") && !FindObject("Plot"));

    Replay(scene);
    EXPECT_TRUE(FindComponent<Building>()->IsBuilt());
}

// A carrier that moves on after its last block, where placing on the run is forbidden, is still inside when the site
// is switched off for the building. The put-on-main guidance waits for its unloading to end.
TEST_F(SiteTest, ABuildingRaisedAroundItsCarrierLeavesItNoLongerUnloading) {
    SetRemote("resourcesTakeInfo", R"({"placeToFactoryOnRun": false})");
    Play(R"({"template": "Buildings/Factory", "position": [0, 0, 2], "overrides": {
            "Site": {"ThingsPattern": {"patternConfig": "Hut"}},
            "Built": {"FactoryController": {"factoryConfig": "Factories/Sawmill"}}}},
         {"position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}},
         {"template": "UI/Canvas", "children": [{"template": "UI/Joystick"}]})",
         R"("PlayerMovement": {"speed": 0.01},)");
    Give(wood, 4);
    Give(stone);
    StandAt(kZero);
    ASSERT_TRUE(StepUntil([&] { return backPack->IsEmpty(); }));
    // The backpack is empty, but the last block is still on its way and unloading counts as going
    // on. This is the moment to run off.
    EXPECT_TRUE(backPack->IsUnpacking());

    Drag({200, 400}, {200, 600});
    ASSERT_TRUE(backPack->IsMove());
    StepSeconds(1);
    EXPECT_TRUE(FindComponent<Building>()->IsBuilt());
    EXPECT_FALSE(backPack->IsUnpacking());
}

TEST_F(SiteTest, TheMainConstructionFitsItsBordersAndVolumesAroundTheNodes) {
    Play(R"({"template": "Buildings/MainConstruction", "position": [10, 0, 0], "ThingsPatternZoneBuilder": {
        "fitToRightCorner": true, "cornerTemplate": {"tag": "Corner"}, "edgeTemplate": {"tag": "Edge"},
        "standTemplate": {"tag": "Stand"}, "trigerBorderSize": 1}})");
    // The second node names no thing but still stretches the bounds: the cells reach from 0.5 to
    // 5.5 in x and from 0.5 to 7.5 in z, so 5 by 7.
    FindComponent<ThingsPatternZoneBuilder>()->SetPattern(Assets::FromText<ThingsPatternConfig>(
        R"({"Nodes": [{"Thing": "Things/Block-Wood", "Position": [1, 0, 1]}, {"Position": [5, 2, 7]}]})"));

    EXPECT_EQ(FindComponent<Building>()->BuildingType(), BuildingType::MainBuilding);
    // The right front node lands on the building's own position, which shifts the pattern by (5,
    // 0, -1).
    EXPECT_THAT(Site()->Object().TransformPoint({5, 0, 1}), IsAt(Vec3(10, 0, 0)));
    EXPECT_EQ(FindObjectsWithTag("Corner").size(), 4u);
    EXPECT_EQ(FindObjectsWithTag("Edge").size(), 2u * 5 + 2 * 7);
    // The stands form the ring one cell further out, 7 by 9 with four corners.
    EXPECT_EQ(FindObjectsWithTag("Stand").size(), 4u + 2 * 7 + 2 * 9);
    // After the shift the cells span (5.5, -0.5, -0.5) to (10.5, 2.5, 6.5). The fence starts 1
    // outside them and the trigger ends 2 outside, one more for trigerBorderSize.
    EXPECT_THAT(FindObject("Fence")->GetComponent<Collider>()->WorldBounds().min, IsAt(Vec3(4.5f, -1.5f, -1.5f)));
    EXPECT_THAT(Site()->TriggerCollider()->WorldBounds().max, IsAt(Vec3(12.5f, 4.5f, 8.5f)));
}

using ReplacerTest = GameTest;

TEST_F(ReplacerTest, CanBePlacedAndBoundButSwapsNothing) {
    LoadScene("Replacer");
    Step();
    // True says that the operation was received; the next two checks show that it changed nothing.
    EXPECT_TRUE(SendOperation(*FindObject("Swap"), "Replace"));
    EXPECT_THAT(FindObject("Shed")->Position(), IsAt(Vec3(3, 0, 0)));
    EXPECT_FALSE(FindObject("Barn", Inactive::Include)->IsActive());
}

}  // namespace
}  // namespace game

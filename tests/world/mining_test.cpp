/*
 * Tests what can be mined: trees, composites, heaps and pits of blocks, and groves that replant
 * themselves, together with the zones that supply positions and the register that finds them. The
 * player is put in place with StandAt, and mining happens through the miner's own beat, through
 * Strike, or through RemoveCount, which also works from afar. Heaps and pits are replayed to see
 * what they saved, and walking off to kFarAway matters because leaving can set off regrowth.
 */
#include "engine/physics/raycast.h"
#include "world/drops/drop_item_controller.h"
#include "world/mining/blocks/regrowth_groups.h"
#include "world/mining/blocks/vertical_mining_zone_solid.h"
#include "world/mining/mining_controller.h"
#include "world/mining/mining_object.h"
#include "world/mining/mining_unit.h"
#include "world/mining/mining_zone_spawner.h"
#include "world/mining/spawn_zone.h"
#include "world/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Three columns in a row at z 0.5 and x 0.5, 1.5 and 2.5: stone on level 0 and wood on level 1.
std::string BlockZone(std::string_view type, std::string_view fields = "") {
    // The fields land in front of the levels inside the component, so a non-empty text must end
    // with a comma.
    return fmt::format(
        R"({{"name": "Zone", "SpawnZoneBounds": {{"spawnBounds": {{"center": [1, 0, 0.5], "size": [2, 0, 1]}}}},
        "{}": {{{} "levelsGenerationDatas": [{{"ThingsDatas": [{{"ThingConfig": "Things/Block-Stone"}}]}},
                                             {{"ThingsDatas": [{{"ThingConfig": "Things/Block-Wood"}}]}}]}}}})",
        type, fields);
}

class MiningTest : public WorldTest {
protected:
    MiningUnit& Miner() { return *backPack->GetComponent<MiningUnit>(); }
    static Ref<MiningZoneSolid> Blocks() { return FindComponent<MiningZoneSolid>(); }
    static size_t Drops() { return FindComponent<DropItemController>()->GetActiveThings().size(); }
    const ThingConfig* Strike(IMiningZone& zone, int multiplier = 1) {
        return zone.Mine(Miner(), multiplier, 2).ThingConfig;
    }
};

TEST_F(MiningTest, AMinerInReachTurnsToTheBlockAndStrikesOnTheBeat) {
    Play(R"({"template": "Mining/Tree"})");
    StandAt({1.5f, 0, 0});
    EXPECT_EQ(Miner().CurrentStage(), MiningUnit::MiningStage::Mining);
    EXPECT_EQ(Miner().CurrentNearestBlock(), wood);
    StepSeconds(0.9f);
    EXPECT_EQ(Drops(), 0u);
    EXPECT_THAT(backPack->Object().Forward(), IsAt(-kRight));

    StepSeconds(0.2f);
    // The first strike falls between 0.9 and 1.1 seconds and drops one item; the next, with the
    // multiplier at 3, drops three, which makes 4 drops for two points of durability.
    Miner().SetMineMiltiplier(3);
    StepSeconds(1);
    EXPECT_EQ(Drops(), 4u);
    EXPECT_EQ(FindComponent<MiningObject>()->Durability(), 6) << "a strike costs one point, whatever it drops";

    StandAt({2.2f, 0, 0});
    EXPECT_EQ(Miner().CurrentStage(), MiningUnit::MiningStage::None);
}

TEST_F(MiningTest, TheExtraChanceAddsItsShareOfItems) {
    SetRemote("upgradesRemoteData",
              R"({"useRemoteUpgrades": true, "upgradesInfo": [{"name": "Mine Chance", "Levels": [{"Value": 1.25}]}]})");
    Play(R"({"template": "Mining/Tree", "Durability": {"maxDurability": 400}})",
         R"("UserUnit": {"allowedUpgrades": ["MineExtraChance"]}, "MiningUnit": {"miningTime": 0},)");
    std::vector<int> counts;
    Miner().OnMine.Subscribe(&Miner(), [&](const MiningResult& result) { counts.push_back(result.SpawnedCount); });
    StandAt(kRight);
    // With no mining time the strikes follow frame by frame, so 410 frames leave about ten to
    // spare for the 400 points.
    Step(410);
    ASSERT_EQ(counts.size(), 400u);
    EXPECT_THAT(counts, testing::Each(testing::AnyOf(2, 3)));
    // A value of 1.25 adds one item for certain and a second in a quarter of the strikes: 400 / 4
    // = 100. The margin of 30 is about three and a half standard deviations.
    EXPECT_NEAR(std::ranges::count(counts, 3), 100, 30);
}

TEST_F(MiningTest, ACompositeStrikesItsNearestMemberAndLosesThemOneByOne) {
    Play(R"({"CompoziteMiningObject": {}, "children": [
        {"name": "Log", "position": [1.5, 0, 0], "Durability": {"maxDurability": 3},
         "MiningObject": {"thingToSpawn": "Things/Block-Wood"}},
        {"name": "Rock", "position": [1, 0, 0], "Durability": {"maxDurability": 1},
         "MiningObject": {"thingToSpawn": "Things/Block-Stone"}}]})");
    const auto zone = FindComponent<CompoziteMiningObject>();
    StandAt(kZero);
    // The rock at distance 1 is nearer than the log at 1.5, and its single point goes with this
    // strike.
    EXPECT_EQ(Strike(*zone), stone);
    EXPECT_FALSE(FindObject("Rock"));
    EXPECT_EQ(Strike(*zone), wood);
    EXPECT_EQ(zone->RemoveCount(Miner(), stone, 5), 0);
    EXPECT_EQ(zone->RemoveCount(Miner(), wood, 5), 2);
    EXPECT_TRUE(zone->IsEmpty());
}

TEST_F(MiningTest, AHeapGivesUpItsNearestColumnFromTheTopAndKeepsItsHeightsOverARestart) {
    const std::string heap = BlockZone("MiningZoneSolid");
    // The ray crosses the lowest block of the first column, so it tells whether that block still
    // stands.
    const auto isWalled = [] { return bool(Physics::Raycast({{0.5f, 0.5f, -0.5f}, kForward}, 2, {Layer::Default})); };
    Play(heap);
    StandAt({0.5f, 0, -1});
    // The multiplier raises the drops, not the blocks taken: the column loses its wood, and the
    // stone under it remains.
    EXPECT_EQ(Strike(*Blocks(), 3), wood);
    EXPECT_EQ(Drops(), 3u);
    Step();
    EXPECT_TRUE(isWalled());
    EXPECT_EQ(Strike(*Blocks()), stone);
    Step();
    EXPECT_FALSE(isWalled());

    EXPECT_EQ(Blocks()->RemoveCount(Miner(), stone, 9), 0) << "it is buried";
    // The first column is bare by now, so the wood comes off the second and leaves 0, 1, 2.
    EXPECT_EQ(Blocks()->RemoveCount(Miner(), wood, 1), 1);
    StandAt(kFarAway);
    EXPECT_EQ(Strike(*Blocks()), nullptr);
    Replay(heap);
    EXPECT_THAT(Blocks()->ColumnHeights(), ElementsAre(0, 1, 2));

    // The save holds three heights under this name, but a zone without levels has no columns to
    // match them.
    Replay(R"({"name": "Zone", "MiningZoneSolid": {}})");
    ExpectError("Can't load different count! Maybe zones has equal names? name: Zone");
}

TEST_F(MiningTest, AHeapThatRunsLowGrowsBackWhenTheLastMinerLeaves) {
    Play(BlockZone("MiningZoneSolid", R"("autoRespawn": true,)"));
    const auto visitAndTake = [&](const ThingConfig* config, int count) {
        StandAt({0.5f, 0, -1});
        Blocks()->RemoveCount(Miner(), config, count);
        StandAt(kFarAway);
    };
    visitAndTake(wood, 3);
    visitAndTake(stone, 1);
    EXPECT_THAT(Blocks()->ColumnHeights(), ElementsAre(0, 1, 1));
    visitAndTake(stone, 1);
    // Two of six blocks were still enough, one is not. The two bare columns grow to full height,
    // while the third keeps its one block.
    EXPECT_THAT(Blocks()->ColumnHeights(), ElementsAre(2, 2, 1));
}

TEST_F(MiningTest, AHeapThatIsEmptiedFromAfarGrowsBack) {
    Play(BlockZone("MiningZoneSolid", R"("autoRespawn": true,)"));
    StandAt(kFarAway);
    // Nobody is inside to leave, so regrowth has to come from the emptying itself.
    Blocks()->RemoveCount(Miner(), wood, 9);
    EXPECT_EQ(Blocks()->RemoveCount(Miner(), stone, 9), 3);
    EXPECT_TRUE(Blocks()->CanMine());
}

TEST_F(MiningTest, APitIsMinedLayerByLayerRestoredAsItWasLeftAndRefilledFromTheBottom) {
    const std::string pit = BlockZone("VerticalMiningZoneSolid", R"("autoRespawn": true, "respawnEdge": 0.2,)");
    Play(pit);
    EXPECT_THAT(warnings, testing::Contains("stairs prefab or position not installed"));
    StandAt({0, 0, 0.5f});
    EXPECT_EQ(Strike(*Blocks()), stone);
    EXPECT_EQ(Strike(*Blocks()), stone);
    // Wood lies open under the two struck blocks, yet it isn't offered while the stone layer has a
    // block left.
    EXPECT_EQ(Strike(*Blocks()), nullptr) << "the top layer's last block is out of reach";
    EXPECT_EQ(Blocks()->RemoveCount(Miner(), stone, 9), 1);
    StandAt(kFarAway);

    Replay(pit);
    EXPECT_THAT(Blocks()->GetNearest(kZero, 9).BlockPosition, IsAt(Vec3(0.5f, -1.5f, 0.5f)));
    StandAt(kZero);
    EXPECT_EQ(Blocks()->RemoveCount(Miner(), wood, 2), 2);
    StandAt(kFarAway);
    // One block of six was left, about 0.17 and under the edge of 0.2. Three are added: the bottom
    // layer is closed first, then one top block follows.
    EXPECT_THAT(Blocks()->ColumnHeights(), ElementsAre(2, 1, 1));
}

TEST_F(MiningTest, ALevelDrawsItsItemsByWeight) {
    Play();
    const LevelGenerationData level{.ThingsDatas = {{wood, 3}, {planks, 0}, {stone, 1}}};
    ThingCounts drawn;
    for (int i = 0; i < 1000; ++i) ++drawn[level.GetRandomThingConfig()];
    EXPECT_NEAR(drawn[stone], 250, 50);
    EXPECT_EQ(drawn[planks], 0);
}

TEST(RegrowthGroups, SmallCellsJoinTheNextAndTheLastMayStaySmall) {
    std::vector<Vec3> row;
    for (int x = 0; x < 10; ++x) row.emplace_back(x, 0, 0);
    // The numbers are indexes into the row. The first cell, 0 to 2, is too small and goes behind
    // the members of the next; the last has no next and stays at three.
    EXPECT_THAT(SplitIntoRegrowthGroups(row, 3), ElementsAre(ElementsAre(3, 4, 5, 6, 0, 1, 2), ElementsAre(7, 8, 9)));
    EXPECT_THAT(SplitIntoRegrowthGroups({}, 3), ElementsAre(IsEmpty()));
}

TEST_F(MiningTest, SpawnZonesLayTheirGrids) {
    const auto pointsOf = [&](std::string_view json) { return Spawn<ISpawnZone>(json)->GetSpawnPoints(); };
    const auto rectangle =
        pointsOf(R"({"position": [1, 3, 1], "SpawnZoneBounds": {"cellSize": 0, "spawnBounds": {"size": 2}}})");
    // A cell size of 0 acts as 1. The area spans 0 to 2 both ways, and x gets one point more than
    // z: 0.5, 1.5 and 2.5 against 0.5 and 1.5.
    ASSERT_EQ(rectangle.size(), 6u);
    EXPECT_THAT(rectangle.back(), IsAt(Vec3(2.5f, 3, 1.5f)));

    EXPECT_THAT(pointsOf(R"({"position": [10, 0, 0], "SpawnZonePolygon": {"points": [[-1, -1], [4, -1], [-1, 4]]}})"),
                ElementsAre(Vec3(10, 0, 0), Vec3(12, 0, 0), Vec3(10, 0, 2)));
    EXPECT_THAT(pointsOf(R"({"SpawnZonePolygon": {"points": [[1, 1]]}})"), IsEmpty());
    ExpectError("You need to set polygon");
    EXPECT_THAT([&] { pointsOf(R"({"SpawnZonePolygon": {"offset": 0, "points": [[0, 0], [4, 0], [0, 4]]}})"); },
                ThrowsMessage<ContentError>(HasSubstr(":1: ")))
        << "the grid step is a content error that names its place";
}

TEST_F(MiningTest, ASpawnerReplacesAFelledTreeAwayFromThePlayer) {
    Play(R"({"template": "Mining/Grove", "SpawnZoneBounds": {"cellSize": 10, "spawnBounds": {"size": [20, 0, 2]}},
             "MiningZoneSpawner": {"count": 2}})",
         R"("UserUnit": {},)");
    const auto grove = FindComponent<MiningZoneSpawner>();
    int changes = 0;
    grove->OnChange.Subscribe(grove.Get(), [&] { ++changes; });
    for (int round = 1; round <= 5; ++round) {
        StandAt(grove->GetNearest(kZero, INFINITY).BlockPosition + kRight);
        // The loop ends because the new tree grows out of reach; one in the same spot would keep
        // it going.
        while (Strike(*grove)) {
        }
        EXPECT_EQ(changes, 8 * round);
        const auto trees = FindComponents<MiningObject>();
        ASSERT_EQ(trees.size(), 2u);
        EXPECT_NE(trees[0]->Object().Position(), trees[1]->Object().Position());
    }
    // A tree gives eight, so eleven can only be reached by going on to another one.
    EXPECT_EQ(grove->RemoveCount(Miner(), wood, 11), 11);
}

TEST_F(MiningTest, TheRegisterFindsZonesByItemAndDistance) {
    Play(R"({"template": "Mining/Grove", "position": [30, 0, 0]},
            {"template": "Mining/Grove", "MiningZoneSpawner": {"zoneTemplates": []}},)" +
         BlockZone("MiningZoneSolid"));
    ExpectError("has no templates");
    const auto registry = FindComponent<MiningController>();
    const auto grove = FindComponent<MiningZoneSpawner>();
    EXPECT_EQ(registry->FindClosest(nullptr, kZero), Blocks());
    EXPECT_EQ(registry->FindClosest(wood, {20, 0, 0}), grove);
    EXPECT_EQ(registry->FindClosest(stone, {20, 0, 0}), Blocks());
    EXPECT_FALSE(registry->FindClosest(planks, kZero));
    // The heap is nearer to kZero, yet the grove comes first: the list isn't sorted by distance
    // here.
    EXPECT_THAT(registry->FindAll(wood, kZero, false), ElementsAre(grove, Blocks()));
}

}  // namespace
}  // namespace game

/*
 * Runs farms with bots that gather things for them, and checks that the bots rest, wait or keep
 * delivering as they should. The yard tests put a farm beside a heap or pit described in JSON,
 * while the shift tests build farms in shipped levels with the gathered thing replaced. The long
 * runs go through WorkTwentyMinutes, which needs the several farmers aspect to be granted first,
 * because it expects more bots than farms.
 */
#include "characters/aspects/character_aspects_controller.h"
#include "characters/bots/storage_farmer_ai_controller.h"
#include "engine/animation/animator.h"
#include "support/game/yard_test.h"
#include "world/production/farms/farm_config.h"
#include "world/production/farms/farm_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace game {
namespace {

constexpr std::string_view kLevel = R"({"FillRate": 0.9, "ThingsDatas": [
    {"ThingConfig": "Things/Block-Clay", "Weight": 3}, {"ThingConfig": "Things/Block-Coal"}]})";

// Doubled braces come out as single ones, while braces inside the arguments pass through
// untouched, so a zone of "{}" stays as it is. Using {2} twice gives the heap two equal levels.
std::string Heap(std::string_view position, std::string_view zone) {
    return fmt::format(R"({{"name": "Heap", "template": "Mining/Heap", "position": {0}, "InLandscapeZoneBuilding": {1},
        "MiningZoneSolid": {{"levelsGenerationDatas": [{2}, {2}]}}}})",
                       position, zone, kLevel);
}

class FarmBotsTest : public YardTest {
protected:
    // The farm is appended after a comma, so the source must be complete JSON objects without a
    // trailing comma. The second of play comes before the lookup of the farm.
    void PlayFarm(std::string_view source) {
        PlayYard(std::string(source) + R"(, {"template": "Buildings/Farm", "position": [5, 0, 6],
            "BuildableConstruction": {"builtByDefault": true}, "overrides": {
                "Site": {"ThingsPattern": {"patternConfig": "Patterns/Sites/ClayFarmSite"}},
                "Built": {"FarmController": {"config": "Farms/ClayFarm"}}}})");
        StepSeconds(1);
        farm = FindComponent<FarmController>();
    }

    static void EmptyFarms() {
        for (const auto& each : FindComponents<FarmController>()) {
            while (!each->IsEmpty()) each->GetThing(nullptr)->Destroy();
        }
    }

    /// Keeps the farms empty, and fails when any bot goes long without handing something over.
    void WorkTwentyMinutes() {
        constexpr float kLongestRound = 240;
        struct Record {
            int load = 0;
            // Set when the record is made, so a bot that turns up late gets the full 240 s from
            // its first sighting.
            float lastDelivery = Time::Now();
        };
        OrderedMap<Ref<StorageFarmerAIController>, Record> records;
        for (int second = 0; second < 20 * 60; ++second) {
            StepSeconds(1);
            // A full farm would make its bot sit down and wait, which the check below would take
            // for being stuck.
            EmptyFarms();
            for (const auto& bot : FindComponents<StorageFarmerAIController>()) {
                Record& record = records[bot];
                const int load = bot->GetComponent<BackPackController>()->Count();
                // A falling load is what counts as a delivery: from 6 to 0 restarts the clock,
                // from 0 to 3 does not. The comparison must come before the new load is stored.
                if (load < record.load) record.lastDelivery = Time::Now();
                record.load = load;
                const Vec3 at = bot->Object().Position();
                ASSERT_LT(Time::Now() - record.lastDelivery, kLongestRound)
                    << fmt::format("second {}: stuck at {} {} {} with {}", second, at.x, at.y, at.z, load);
            }
        }
        // Shows that the aspect did add bots: with one farm at least two must have been seen.
        EXPECT_GT(records.size(), FindComponents<FarmController>().size());
    }

    Ref<FarmController> farm;
};

TEST_F(FarmBotsTest, ABotSitsBesideAFullFarmUntilThereIsRoom) {
    PlayFarm(Heap("[15, 0, 14]", "{}"));
    const SceneObject& bot = FindComponent<StorageFarmerAIController>()->Object();
    const auto animator = bot.GetComponentInChildren<Animator>();
    ASSERT_TRUE(StepUntil([&] { return animator->IsInState("Sit"); }, 200));
    EXPECT_TRUE(farm->IsFull());
    EXPECT_LT(Distance(bot.Position(), farm->SitPoints()[0]), 0.71f);
    // Emptied once, not continually, so the farm can fill again only if the bot gets up and works.
    EmptyFarms();
    EXPECT_TRUE(StepUntil([&] { return !farm->IsEmpty(); }, 60));
    EXPECT_FALSE(animator->IsInState("Sit"));
}

TEST_F(FarmBotsTest, ABotWithNoWayToItsMineSaysSoOnceAndWaits) {
    // Unlike the heap above, this one lies in a landscape zone of its own, and the yard has no
    // teleport to it.
    PlayFarm(Heap("[45, 0, 4]", R"({"landscapeZoneConfig": {}})"));
    StepSeconds(5);
    // Exactly one error after several seconds: the bot does not repeat its complaint while it
    // waits.
    EXPECT_EQ(ExpectError("Didn't find teleport for zone"), 1);
    EXPECT_LT(Distance(FindComponent<StorageFarmerAIController>()->Object().Position(), farm->SitPoints()[0]), 0.5f);
}

TEST_F(FarmBotsTest, BotsGetOutOfAPitFullOfDeepShafts) {
    PlayFarm(fmt::format(R"({{"name": "Pit", "template": "Mining/Pit", "position": [8, 0, 16],
        "VerticalMiningZoneSolid": {{"levelsGenerationDatas": [{0}, {0}, {0}]}}}})",
                         kLevel));
    CharacterAspectsController::OfPlayer()->AddAspect(AspectType::SeveralFarmers);
    WorkTwentyMinutes();
}

/// The farms of a shipped level, the first of them set to gather `thing`.
struct Shift {
    std::string name;
    std::string level;
    // Built in this order. The first must be a farm, as its config is rewritten and its bots are
    // checked; the others may also be what opens the way, such as a ladder or a gate.
    std::vector<std::string> buildings;
    std::string thing;
    int framesPerSecond;
};

// GoogleTest finds this through the namespace of Shift, so the two must stay together. Failures
// then show the name of the shift.
void PrintTo(const Shift& shift, std::ostream* out) {
    *out << shift.name;
}

class FarmShiftTest : public FarmBotsTest, public testing::WithParamInterface<std::tuple<Shift, int>> {
protected:
    // The body runs before the test enters its level, so the rewritten farm config is there when
    // the level loads. 20 frames a second give steps of 0.05 s.
    FarmShiftTest() {
        seed = std::get<int>(GetParam());
        frameSeconds = 1.0f / shift.framesPerSecond;
        WriteContent(fmt::format("assets/Farms/{}.json", shift.buildings.front()),
                     fmt::format(R"({{"FarmName": "FARM_WOOD", "EstimatedThing": "Things/{}"}})", shift.thing));
    }

    // Initialised before the constructor body, which already reads it.
    const Shift& shift = std::get<Shift>(GetParam());
};

TEST_P(FarmShiftTest, EveryBotKeepsDelivering) {
    Enter(shift.level);
    for (const std::string& building : shift.buildings) Build(building);
    farm = FindObject(shift.buildings.front())->GetComponentInChildren<FarmController>();
    // Makes sure that the rewritten config was the one loaded. Otherwise the run would test the
    // farm's usual thing.
    ASSERT_EQ(farm->Config()->EstimatedThing->Name(), shift.thing);
    CharacterAspectsController::OfPlayer()->AddAspect(AspectType::SeveralFarmers);
    WorkTwentyMinutes();
}

const Shift kShifts[] = {
    {"Trees", "Meadow2", {"WoodFarm"}, "Block-Wood", 20},
    {"PitAndHeap", "Canyon1", {"ClayFarm", "SandFarm"}, "Block-Clay", 30},
    {"UpStairs", "Canyon1", {"SandFarm", "MesaLadder"}, "Block-Gold Ore", 30},
    {"ThroughTeleport", "Frost1", {"OreFarm", "SnowFarm", "AuroraGate"}, "Block-Crystal", 20},
};

// Four shifts with two seeds each give eight runs.
INSTANTIATE_TEST_SUITE_P(Shipped, FarmShiftTest, testing::Combine(testing::ValuesIn(kShifts), testing::Values(1, 2)));

}  // namespace
}  // namespace game

/*
 * Tests the places that make items: factories that turn inputs into outputs on a timer, and the
 * generator that lays out batches for the player to carry off. FactoryTest writes its own recipe
 * and plays a factory that is already built; Feed carries in the inputs and walks away, so that
 * outputs pile up until a test goes for them. Other suites break the boost's files, give recipes
 * impossible numbers, or steer the generator through remote data.
 */
#include "characters/upgrades/character_upgrades_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_label.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/factories/factory_visual.h"
#include "world/production/resources_generator.h"
#include "world/world_test.h"

namespace game {
namespace {

constexpr auto kFactory = R"({"template": "Buildings/Factory", "BuildableConstruction": {"builtByDefault": true},
                              "overrides": {"Built": {"FactoryController": {"factoryConfig": "Press"}}}})";
constexpr auto kFarFactory = R"({"template": "Buildings/Factory", "position": [30, 0, 30],
    "BuildableConstruction": {"builtByDefault": true},
    "overrides": {"Built": {"FactoryController": {"factoryConfig": "Press"}}}})";

/// The press makes a plank of two logs and a stone in two seconds, and stacks three of them.
class FactoryTest : public WorldTest {
protected:
    void SetUp() override {
        WriteContent("assets/Press.json", R"({"ProductionDelay": 2, "FactoryName": "FACTORY_SAWMILL",
            "InInfos": [{"Thing": "Things/Block-Wood", "Count": 2, "MaxThingsInStack": 10}, {"Thing": "Things/Block-Stone"}],
            "OutInfos": [{"Thing": "Things/Block-Wood Processed", "MaxThingsInStack": 3}]})");
        WorldTest::SetUp();
        Play(kFactory);
    }

    static FactoryController& Factory() { return *FindComponent<FactoryController>(); }

    void Feed(int logs, int stones) {
        Give(wood, logs);
        Give(stone, stones);
        StandAt(Factory().InThingsPosition());
        // Long enough to unload, yet shorter than a normal cycle of two seconds, so no plank is
        // done when the player leaves.
        StepSeconds(1.2f);
        StandAt(kFarAway);
    }
};

TEST_F(FactoryTest, TakesItsInputsUpToTheirLimitsAndWorksUntilItsOutputIsFull) {
    Give(planks);
    Feed(12, 4);
    EXPECT_EQ(backPack->CountOfThings(wood), 2);
    EXPECT_EQ(backPack->CountOfThings(planks), 1);
    // Ten logs would do for five batches, but four stones limit the estimate to 4; the pile limit
    // of 3 isn't counted in.
    EXPECT_EQ(Factory().EstimatedThingsOnOut(), 4);

    StepSeconds(10);
    EXPECT_EQ(Factory().OutThingsCount(), 3);
    // Of the 10 logs and 4 stones taken in, three batches used nine items.
    EXPECT_EQ(Factory().InThingsCount(), 5);

    backPack->DestroyAll();
    Give(stone, backPack->MaxThingsCount() - 1);
    StandAt(Factory().OutThingsPosition());
    StepSeconds(0.5f);
    EXPECT_EQ(Factory().OutThingsCount(), 2) << "the backpack had room for one";
    // The place freed on the pile lets the factory start again, and two seconds are one cycle.
    StepSeconds(2);
    EXPECT_EQ(Factory().OutThingsCount(), 3);
}

TEST_F(FactoryTest, ACycleLastsItsDelayTimesTheSpeedUpgrade) {
    CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    upgrades.UpgradeCharacteristics(UpgradeType::FactorySpeed, false);
    const float factor = upgrades.GetUpgradeCharacteristicsValue(UpgradeType::FactorySpeed);
    ASSERT_LT(factor, 1);

    std::vector<float> times;
    Factory().OnProduced.Subscribe(&Factory(), [&] { times.push_back(Time::Now()); });
    Feed(4, 2);
    StepSeconds(5);
    ASSERT_EQ(times.size(), 2u);
    // Products appear on whole frames, so the gap between two can miss the exact time by about a
    // frame.
    EXPECT_NEAR(times[1] - times[0], 2 * factor, 1.5f * frameSeconds);
}

TEST_F(FactoryTest, CatchesUpWholeCyclesBesideTheRunningOne) {
    Feed(4, 2);
    // Three seconds hold one whole cycle of two; the odd second makes no plank.
    Factory().RewindTime(3);
    EXPECT_EQ(Factory().OutThingsCount(), 1);
    Factory().RewindTime(100);
    EXPECT_EQ(Factory().OutThingsCount(), 2) << "the inputs ran out";
    StepSeconds(3);
    EXPECT_EQ(Factory().OutThingsCount(), 3);
}

TEST_F(FactoryTest, KeepsItsPilesOverARestart) {
    Feed(7, 2);
    StepSeconds(4);
    Replay(kFactory);
    Step();
    // Two batches took four logs and two stones of the nine items, which leaves three logs.
    EXPECT_EQ(Factory().InThingsCount(), 3);
    EXPECT_EQ(Factory().OutThingsCount(), 2);
}

TEST_F(FactoryTest, OnlyABatchOfSeveralGetsALabel) {
    const auto labels = [] {
        std::vector<std::string> texts;
        for (const Ref<WorldLabel>& label : FindComponents<WorldLabel>()) texts.push_back(label->Text());
        return texts;
    };
    // The two logs of a batch get their "2x"; the single stone and the single plank get no label.
    // "Sawmill" is the factory's name.
    EXPECT_THAT(labels(), testing::UnorderedElementsAre("Sawmill", "2x"));

    LoadScene("BatchLabels");
    FindComponent<InOutFactoryVisualTexts>()->SetValues(1, 3);
    EXPECT_THAT(labels(), testing::ElementsAre("3x"));
}

TEST_F(FactoryTest, ACycleOfNoTimeStillTakesAFrame) {
    Feed(12, 4);
    // The speed changes after Feed, which ends before the first plank, so the subscriber sees all
    // three.
    Factory().UpgradeFactorySpeed(0);
    std::vector<float> times;
    Factory().OnProduced.Subscribe(&Factory(), [&] { times.push_back(Time::Now()); });
    StepSeconds(3);
    ASSERT_EQ(times.size(), 3u) << "until the output is full";
    // Rising times show that no two products share a frame, even with a cycle of zero.
    EXPECT_LT(times[0], times[1]);
    EXPECT_LT(times[1], times[2]);
}

/// The factory's boost, broken in one way: the factory then works on without it, after one error.
struct BrokenBoost {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores.
    const char* name;
    const char* file;
    const char* text;  ///< Null for a file that is missing.
    const char* reported;
};

class FactoryWithoutBoostTest : public FactoryTest, public testing::WithParamInterface<BrokenBoost> {
protected:
    void SetUp() override {
        // The content has to be broken before FactoryTest::SetUp, which already plays the factory.
        GetParam().text ? WriteContent(GetParam().file, GetParam().text) : RemoveContent(GetParam().file);
        FactoryTest::SetUp();
    }
};

TEST_P(FactoryWithoutBoostTest, WorksOnAfterOneError) {
    Spawn(kFarFactory);
    Step();
    // The second factory needs the same boost, so a count of 1 shows that the error isn't reported
    // again.
    EXPECT_EQ(ExpectError(GetParam().reported), 1) << "for both factories";
    Feed(2, 1);
    StepSeconds(2.5f);
    EXPECT_EQ(Factory().OutThingsCount(), 1);
}

constexpr auto kBoostConfig = "assets/Configs/AdvertisementModuleConfig.json";

// The cases cover a file that is gone, text that breaks off inside a key, a readable file with a
// number out of range, and a broken widget template with the config left alone.
INSTANTIATE_TEST_SUITE_P(
    , FactoryWithoutBoostTest,
    testing::Values(
        BrokenBoost{"ConfigMissing", kBoostConfig, nullptr,
                    "the file assets/Configs/AdvertisementModuleConfig.json is missing"},
        BrokenBoost{"ConfigCutShort", kBoostConfig, R"({"type": "AdvertisementModuleConfig", "Produc)",
                    "AdvertisementModuleConfig.json:1: syntax error"},
        BrokenBoost{
            "BoostOfNoTime", kBoostConfig,
            R"({"type": "AdvertisementModuleConfig", "ProductionTime": 0, "UiTemplate": "UI/Widgets/FactoryUpgrade"})",
            "AdvertisementModuleConfig.json:1: expected a number above 0"},
        BrokenBoost{"WidgetCutShort", "templates/UI/Widgets/FactoryUpgrade.json", R"({"name": "FactoryUpgrade", "UiR)",
                    "FactoryUpgrade.json:1: syntax error"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Numbers of a recipe that the game cannot mean: a count of 0 or less would let a batch take and give nothing for
/// ever, within one frame.
struct OddRecipe {
    const char* name;
    const char* fields;
};

class FactoryNumbersTest : public GameTest, public testing::WithParamInterface<OddRecipe> {};

TEST_P(FactoryNumbersTest, AreAnErrorOfTheirPlace) {
    // The fields go on the second line, apart from the name, so that the place in the error
    // message can be checked.
    WriteContent("assets/Odd.json", fmt::format("{{\"FactoryName\": \"FACTORY_SAWMILL\",\n{}}}", GetParam().fields));
    EXPECT_FALSE(Assets::Load<FactoryConfig>("Odd"));
    EXPECT_EQ(ExpectError("assets/Odd.json:2: expected a number"), 1);
}

// The production delay and the count are tried at zero and far below it, the pile limit at 0 and
// the exchange delay at -1.
INSTANTIATE_TEST_SUITE_P(
    , FactoryNumbersTest,
    testing::Values(
        OddRecipe{"NoProductionDelay", R"("ProductionDelay": 0, "InInfos": [], "OutInfos": [])"},
        OddRecipe{"NegativeProductionDelay", R"("ProductionDelay": -99999, "InInfos": [], "OutInfos": [])"},
        OddRecipe{"NegativeExchangeDelay", R"("InOutDelay": -1, "InInfos": [], "OutInfos": [])"},
        OddRecipe{"InputOfNone", R"("InInfos": [{"Thing": "Things/Block-Wood", "Count": 0}], "OutInfos": [])"},
        OddRecipe{"OutputOfNone", R"("InInfos": [], "OutInfos": [{"Thing": "Things/Block-Stone", "Count": 0}])"},
        OddRecipe{"NegativeCount", R"("InInfos": [{"Thing": "Things/Block-Wood", "Count": -99999}], "OutInfos": [])"},
        OddRecipe{"PileOfNone",
                  R"("InInfos": [], "OutInfos": [{"Thing": "Things/Block-Stone", "MaxThingsInStack": 0}])"}),
    [](const auto& info) { return std::string(info.param.name); });

class GeneratorTest : public WorldTest {
protected:
    static ResourcesGenerator& Generator() { return *FindComponent<ResourcesGenerator>(); }

    static constexpr auto kGenerator = R"({"template": "Buildings/Generator",
        "ResourcesGenerator": {"thingConfig": "Things/Block-Wood"}})";
};

TEST_F(GeneratorTest, LaysInWavesWhileAnotherBatchFitsAndServesTakersOnly) {
    Play(kGenerator);
    Generator().AddThings();
    // The first wave of nine lies there at once; the rest of the batch follows while time passes.
    EXPECT_EQ(Generator().Count(), 9);
    StepSeconds(2.5f);
    Generator().AddThings();
    StepSeconds(2.5f);
    // If taken on, this ask would put nine more on the pile at once; the 100 after the restart
    // shows that no further batch fitted.
    Generator().AddThings();
    Replay(kGenerator);
    EXPECT_EQ(Generator().CountOfThings(wood), 100);
    EXPECT_FALSE(Generator().ContainsThing(stone));

    const auto giver =
        Spawn<BackPackController>(R"({"template": "World/Carrier", "position": 0, "ResourceGiverUnit": {}})");
    StandAt(kRight);
    StepSeconds(7);
    EXPECT_TRUE(backPack->IsFull());
    EXPECT_TRUE(giver->IsEmpty());
    // The player's full load is 27, and 100 - 27 = 73; the giver next to the pile got nothing.
    EXPECT_EQ(Generator().Count(), 73);
}

TEST_F(GeneratorTest, WorksWithoutTheModelOfItsExampleItem) {
    // A lone bracket can't be parsed, so the model fails to load while the generator goes on
    // laying items.
    WriteContent("models/Things/Wood.json", "[");
    Restart();
    Play(kGenerator);
    StandAt(kRight);
    StepSeconds(2);
    Generator().AddThings();
    EXPECT_EQ(Generator().Count(), 9);
    EXPECT_GE(ExpectError("models/Things/Wood.json:1"), 1);
}

TEST_F(GeneratorTest, FollowsTheRemotePriceTriggerAndSwitch) {
    SetRemote("abInfo", R"({"generatorsData": [{"levels": [0], "count": 120}],
                            "triggersInfos": [{"TriggerName": "Generator", "CenterX": 1, "SizeX": 8, "SizeZ": 9}]})");
    Play(kGenerator);
    EXPECT_EQ(Generator().ItemsPerAsk(), 120);
    EXPECT_TRUE(Generator().AbleAddThings());
    // The remote values set x and z: 1 + 8 / 2 = 5 and 9 / 2 = 4.5. The height isn't among them.
    EXPECT_THAT(Generator().GetComponent<Collider>()->WorldBounds().max, IsAt(Vec3(5, 2, 4.5f)));

    Restart();
    SetRemote("rewardedInfo", R"({"UseGenerators": false})");
    Play(kGenerator);
    EXPECT_FALSE(FindComponent<ResourcesGenerator>());
}

}  // namespace
}  // namespace game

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
        StepSeconds(1.2f);
        StandAt(kFarAway);
    }
};

TEST_F(FactoryTest, TakesItsInputsUpToTheirLimitsAndWorksUntilItsOutputIsFull) {
    Give(planks);
    Feed(12, 4);
    EXPECT_EQ(backPack->CountOfThings(wood), 2);
    EXPECT_EQ(backPack->CountOfThings(planks), 1);
    EXPECT_EQ(Factory().EstimatedThingsOnOut(), 4);

    StepSeconds(10);
    EXPECT_EQ(Factory().OutThingsCount(), 3);
    EXPECT_EQ(Factory().InThingsCount(), 5);

    backPack->DestroyAll();
    Give(stone, backPack->MaxThingsCount() - 1);
    StandAt(Factory().OutThingsPosition());
    StepSeconds(0.5f);
    EXPECT_EQ(Factory().OutThingsCount(), 2) << "the backpack had room for one";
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
    EXPECT_NEAR(times[1] - times[0], 2 * factor, 1.5f * frameSeconds);
}

TEST_F(FactoryTest, CatchesUpWholeCyclesBesideTheRunningOne) {
    Feed(4, 2);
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
    EXPECT_EQ(Factory().InThingsCount(), 3);
    EXPECT_EQ(Factory().OutThingsCount(), 2);
}

TEST_F(FactoryTest, OnlyABatchOfSeveralGetsALabel) {
    const auto labels = [] {
        std::vector<std::string> texts;
        for (const Ref<WorldLabel>& label : FindComponents<WorldLabel>()) texts.push_back(label->Text());
        return texts;
    };
    EXPECT_THAT(labels(), testing::UnorderedElementsAre("Sawmill", "2x"));

    LoadScene("BatchLabels");
    FindComponent<InOutFactoryVisualTexts>()->SetValues(1, 3);
    EXPECT_THAT(labels(), testing::ElementsAre("3x"));
}

class GeneratorTest : public WorldTest {
protected:
    static ResourcesGenerator& Generator() { return *FindComponent<ResourcesGenerator>(); }

    static constexpr auto kGenerator = R"({"template": "Buildings/Generator",
        "ResourcesGenerator": {"thingConfig": "Things/Block-Wood"}})";
};

TEST_F(GeneratorTest, LaysInWavesWhileAnotherBatchFitsAndServesTakersOnly) {
    Play(kGenerator);
    Generator().AddThings();
    EXPECT_EQ(Generator().Count(), 9);
    StepSeconds(2.5f);
    Generator().AddThings();
    StepSeconds(2.5f);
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
    EXPECT_EQ(Generator().Count(), 73);
}

TEST_F(GeneratorTest, WorksWithoutTheModelOfItsExampleItem) {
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
    EXPECT_THAT(Generator().GetComponent<Collider>()->WorldBounds().max, IsAt(Vec3(5, 2, 4.5f)));

    Restart();
    SetRemote("rewardedInfo", R"({"UseGenerators": false})");
    Play(kGenerator);
    EXPECT_FALSE(FindComponent<ResourcesGenerator>());
}

}  // namespace
}  // namespace game

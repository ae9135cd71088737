/*
 * Checks how quests are generated for a building level: which chains appear, in what order, with
 * what targets, and how long their work is estimated to take. A test that changes stages, remote
 * values or factories does so before or through Enter, because the scene is built from them. The
 * results are read from the quests controller, often as the short text that Chains makes of them,
 * and from the timing calculator.
 */
#include "foundation/player/player_data.h"
#include "quest_yard.h"
#include "quests/timing_calculator_controller.h"
#include "world/production/factories/factory_controller.h"

namespace game {

namespace {

using testing::ElementsAre;

class QuestGenerationTest : public QuestYard {
protected:
    /// A line for each chain: its group, then each quest with its destination.
    std::vector<std::string> Chains() const {
        std::vector<std::string> lines;
        for (const QuestsChain& chain : quests->QuestChains()) {
            // The group is taken from the chain's first quest, so a chain must hold at least one.
            std::string line = fmt::format("{}:", chain.Quests.front()->QuestsGroup().Index);
            for (const Ref<BaseQuest>& quest : chain.Quests) {
                const std::string name = quest->QuestName();
                // Three letters of the kind, then the text after the last dash:
                // CollectResource-Block-Wood Processed becomes Col Wood Processed. A name without
                // a dash would appear in full, since npos + 1 is 0.
                line += fmt::format(" {} {} {};", name.substr(0, 3), name.substr(name.rfind('-') + 1),
                                    quest->DestinationValue());
            }
            lines.push_back(line);
        }
        return lines;
    }

    static std::string Recipe(std::string_view inputs, std::string_view output, int count, int delay = 1) {
        // The inputs are pasted into the list as they are: two of them need their own comma, and
        // an empty string gives an empty list.
        return fmt::format(R"({{"FactoryName": "FACTORY_SAWMILL", "VisualTemplate": "Buildings/FactoryVisual",
            "ProductionDelay": {}, "InInfos": [{}], "OutInfos": [{{"Thing": "Things/{}", "Count": {}}}]}})",
                           delay, inputs, output, count);
    }
    static std::string Input(std::string_view item, int count) {
        return fmt::format(R"({{"Thing": "Things/{}", "Count": {}}})", item, count);
    }
};

TEST_F(QuestGenerationTest, TheFirstLevelSpellsOutEveryStep) {
    Enter();
    EXPECT_THAT(Chains(), ElementsAre("1: Col Wood 8; Cre FACTORY_SAWMILL 1;",
                                      "1: Col Wood 5; Col Wood Processed 5; Put Wood Processed 5;",
                                      "2: Col Wood 8; Col Wood Processed 10; Cre FACTORY_STAIR_WORKS 1;",
                                      "2: Col Wood 4; Col Wood Processed 4; Col Stair 4; Put Stair 4;",
                                      "2: Put Wood Processed 10;"));
    // Destinations count from the start of the level: the last quest ends at 10 planks but begins
    // at the 5 of the first stage.
    EXPECT_EQ(quests->AllQuests().back()->GetBaseValue(), 5);
}

TEST_F(QuestGenerationTest, SkippedCollectQuestsLeaveTheBuildingsInTheOrderOfNeed) {
    stages =
        R"([{"CompleteThings": [{"Thing": "Things/Block-Stair", "Factor": 0.01}, {"Thing": "Things/Block-Gold", "Factor": 1}]}])";
    SetRemote("skipAllCollectQuests", 1);
    Enter();
    // 0.01 of four stairs still asks for one. Gold is not in the hut's pattern and gives no quest,
    // and what the stage leaves over follows as 10 planks and 4 stairs.
    EXPECT_THAT(Chains(), ElementsAre("1: Cre FACTORY_SAWMILL 1;", "1: Cre FACTORY_STAIR_WORKS 1;", "1: Put Stair 1;",
                                      "1: Put Wood Processed 10;", "1: Put Stair 4;"));
}

TEST_F(QuestGenerationTest, ALaterLevelIsTerserAndCountsEachStageFromTheOneBefore) {
    stages = R"([{"CompleteThings": [{"Thing": "Things/Block-Wood Processed", "Factor": 0.5}]},
                 {"CompleteThings": [{"Thing": "Things/Block-Wood Processed", "Factor": 0.75, "GenerateChildQuests": false}]}])";
    Game::PlayerData().SetCurrentLevelIndex(1);
    Enter(ShippedFactories(true) + R"(, {"template": "Traders/Recycler", "position": [0, 0, 40]})");
    // 0.75 of 10 planks is 7.5, cut to 7. That stage turns child quests off, so its chain has no
    // collect quest.
    EXPECT_THAT(Chains(), ElementsAre("1: Col Wood Processed 5; Put Wood Processed 5;", "2: Put Wood Processed 7;",
                                      "2: Put Stair 4;", "2: Put Wood Processed 10;"));
    EXPECT_EQ(quests->AllQuests().back()->GetBaseValue(), 7);
}

TEST_F(QuestGenerationTest, RecipesThatFormACycleEndEverySearch) {
    Enter(Factory("Sawmill", Recipe(Input(kStair, 1), kPlank, 1), -20, true) + "," +
          Factory("StairWorks", Recipe(Input(kPlank, 1), kStair, 1), 20, true));
    EXPECT_LT(quests->AllQuests().size(), 12u);
    // Neither factory can start from raw material, so the search must come back empty instead of
    // circling between the two.
    EXPECT_FALSE(quests->AllQuests().back()->FindNextStep());
    EXPECT_TRUE(std::isfinite(Game::TimingCalculator().GetThingTiming(Item(kPlank)).TimePerItem));
}

TEST_F(QuestGenerationTest, AFactoryWithoutInputsIsASourceOfItsOwn) {
    Enter(Factory("Sawmill", Recipe("", kPlank, 1), -20, true));
    EXPECT_EQ(quests->ActiveQuest()->QuestName(), "CollectResource-Block-Wood Processed");
    EXPECT_EQ(quests->GuidanceTarget()->Position(), FindComponent<FactoryController>()->OutThingsPosition());
    EXPECT_EQ(Game::TimingCalculator().GetThingTiming(Item(kPlank)).Layer, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Error while try to set icons!")) << "no layout shows no inputs";
}

TEST_F(QuestGenerationTest, TheTimingEstimateFollowsTheRecipes) {
    Enter(Factory("Sawmill", Recipe(Input(kWood, 2), kPlank, 1, 4), -20) + "," +
          Factory("StairWorks", Recipe(Input(kWood, 2) + "," + Input(kWood, 3), kStair, 2, 6), 20));
    TimingCalculatorController& timing = Game::TimingCalculator();
    // Item, layer, seconds for one item. Both products are made straight from wood and so share
    // layer 1; gold, which nothing here supplies, reports zeros.
    const std::tuple<std::string_view, int, float> cases[] = {
        {kWood, 0, 2}, {kPlank, 1, 8}, {kStair, 1, 25}, {"Block-Gold", 0, 0}};
    for (const auto& [item, layer, seconds] : cases) {
        EXPECT_EQ(timing.GetThingTiming(Item(item)).Layer, layer) << item;
        EXPECT_EQ(timing.GetThingTiming(Item(item)).TimePerItem, seconds) << item;
    }
    // The last quest runs from 5 to 10 planks, so 5 planks at 8 s each make 40 s.
    EXPECT_EQ(timing.GetWholeQuestTiming(quests->AllQuests().back()), 5 * 8);
    EXPECT_EQ(timing.GetWholeQuestTiming(quests->AllQuests().front()), 0);
}

}  // namespace

}  // namespace game

/*
 * Drives levels and the analytics helpers, then reads back the events that were recorded. Two
 * tests cross a restart to check what is remembered: play time, started quests and tutorial steps.
 * The other two act as a player would and compare step numbers, where the order sent matters as
 * much as the set.
 */
#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/player/player_data.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/analytics/orvane_tutor_anal_helper.h"
#include "support/game/level_test.h"
#include "world/production/farms/farm_controller.h"
#include "world/production/resources_generator.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

class AnalyticsTest : public LevelTest {
protected:
    /// The numbers of the tutorial steps, in the order sent.
    static std::string SentSteps() {
        std::string numbers;
        // Keeps the three leading characters of the step name, so one such as
        // 190_wood_from_farm_collected becomes "190 ".
        for (const Json& event : AnalyticsEvents("tutorial_step"))
            numbers += event.At("step").Text().substr(0, 3) + " ";
        return numbers;
    }
};

TEST_F(AnalyticsTest, PlayTimeCarriesOverARestartOfTheGameButNotIntoTheNextLevel) {
    constexpr std::string_view kLevel = R"({"InGameControllerBase": {}, "OrvaneSceneAnalHelper": {}})";
    PlayScene(kLevel);
    StepSeconds(5);
    Restart();
    PlayScene(kLevel);
    StepSeconds(3);
    OrvaneSceneAnalHelper::SendLevelCompleted();
    // The repeated call must send nothing: three calls in this test give two stage_completed
    // events.
    OrvaneSceneAnalHelper::SendLevelCompleted();
    PlayScene(kLevel);
    StepSeconds(1);
    OrvaneSceneAnalHelper::SendLevelCompleted();

    EXPECT_EQ(AnalyticsEvents("stage_started").size(), 3u);
    const std::vector<Json> completed = AnalyticsEvents("stage_completed");
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0].At("value1").Integer(), 1);
    // Of the 5 seconds before the restart only 4 were stored, as 5 falls between two saves; the 3
    // seconds after it are added, giving 7. The next level starts from zero and reports 1.
    EXPECT_EQ(completed[0].At("value2").Integer(), 4 + 3) << "the time is stored every two seconds";
    EXPECT_EQ(completed[0].At("text").Text(), "0_Meadow1");
    EXPECT_EQ(completed[1].At("value2").Integer(), 1);
}

TEST_F(AnalyticsTest, AQuestStartAndATutorialStepAreNotRepeatedAfterARestart) {
    Game::PlayerData().SetCurrentLevelIndex(7);
    OrvaneSceneAnalHelper::QuestStart("Wood");
    EXPECT_TRUE(OrvaneTutorAnalHelper::TutorialStep("step"));
    Restart();
    OrvaneSceneAnalHelper::QuestStart("Wood");
    EXPECT_FALSE(OrvaneTutorAnalHelper::TutorialStep("step"));
    OrvaneSceneAnalHelper::QuestStart("Stone");
    OrvaneSceneAnalHelper::QuestComplete("Stone");

    EXPECT_EQ(AnalyticsEvents("tutorial_step").size(), 1u);
    // Wood is started twice and Stone once, yet two events go out, since the start of Wood is
    // remembered across the restart.
    EXPECT_EQ(AnalyticsEvents("level_started").size(), 2u);
    const Json completed = AnalyticsEvents("level_completed").at(0);
    EXPECT_EQ(completed.At("tag").Text(), "007_Stone");
    EXPECT_EQ(completed.At("number").Integer(), 2);
}

TEST_F(AnalyticsTest, TheFirstLevelSendsItsStepsAsThePlayerGetsThere) {
    Enter();
    Drag({270, 300}, {270, 400});
    Lift();
    BackPack().AddDebugThing(Assets::Load<ThingConfig>("Things/Block-Wood"), 12);
    StandAt("Sawmill", {0, 0, -2});
    StepSeconds(3);
    StandAt("Sawmill", {-3, 0, 0});
    StandAt("Sawmill", {3, 0, 0});

    EXPECT_EQ(SentSteps(), "020 030 050 060 070 080 ");
}

TEST_F(AnalyticsTest, SoDoTheStepsBesideItsMainRoad) {
    Enter();
    BackPack().AddDebugThing(Assets::Load<ThingConfig>("Things/Block-Wool"), 1);
    Game::CharacterUpgradesController().UpgradeCharacteristics(UpgradeType::Backpack, false);
    Game::CharacterUpgradesController().UpgradeCharacteristics(UpgradeType::MineExtraChance, false);
    Game::RewardedController().ShowRewarded(RewardType::UpgradeFactory, nullptr);
    WatchAd();
    // The order follows the calls above, not the numbers: the wool, the two upgrades, then the
    // watched ad.
    EXPECT_EQ(SentSteps(), "200 240 230 210 ");

    Build("WoodFarm");
    FindComponent<FarmController>()->RewindTime(9);
    StandAt("WoodFarm", {3.3f, 0, 0});
    // From here single steps are looked up, so other steps sent on the way do not matter to the
    // test.
    EXPECT_TRUE(OrvaneTutorAnalHelper::AlreadyHasStep("190_wood_from_farm_collected"));
    FindComponent<ResourcesGenerator>()->AddThings();
    StandAt("Example", {0, -0.75f, -1});
    EXPECT_TRUE(OrvaneTutorAnalHelper::AlreadyHasStep("220_ads_resource_pack_was_taken"));
}

}  // namespace
}  // namespace game

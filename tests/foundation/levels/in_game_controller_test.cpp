#include "foundation/levels/in_game_controller.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "quests/quests_controller.h"
#include "support/game/level_test.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"

namespace game {
namespace {

class InGameControllerTest : public LevelTest {
protected:
    static InGameController& Level() { return *FindComponent<InGameController>(); }
    static ThingsPattern& MainPattern() { return *Level().MainConstruction()->Pattern(); }
};

TEST_F(InGameControllerTest, AFullConstructionFinishesOnceAndThePanelLeadsOn) {
    Enter();
    int changes = 0;
    Level().OnChangeInGameState.Subscribe(&Level(), [&] { ++changes; });
    MainPattern().ForceFill();
    StepSeconds(1.5f);
    Level().FinishLevel();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(FindComponent<BaseRewardedFinishPanel>());

    Press("LoadNextLevel");
    WaitForLoad();
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 1);
    EXPECT_EQ(MainPattern().PatternConfig(), Game::LevelsController().GetLevelInfo(1)->MainPattern());
}

TEST_F(InGameControllerTest, TheRemoteSwitchMakesItWaitForTheQuests) {
    SetRemote("finishWithAllQuests", 1);
    Enter();
    MainPattern().ForceFill();
    StepSeconds(1);
    EXPECT_EQ(Level().GameState(), GameState::InGame);
    for (const Ref<BaseQuest>& quest : FindComponent<QuestsController>()->AllQuests()) quest->MarkAsRewardTaken(false);
    FindComponent<QuestsController>()->GoToNextQuest();
    Step(2);
    EXPECT_EQ(Level().GameState(), GameState::Finished);
}

TEST_F(InGameControllerTest, AnEndgameLevelComesRoundWithItsConstructionEmptyAndItsFactoriesBuilt) {
    SetRemote("finishWithAllQuests", 1);
    Enter("Candy1");
    Build("Oven");
    MainPattern().ForceFill();
    StepSeconds(4);
    Level().FinishLevel();
    Press("LoadNextLevel");

    Restart();
    Enter("Candy1");
    EXPECT_EQ(MainPattern().FillRate(), 0);
    EXPECT_TRUE(FindObject("Oven")->GetComponentInChildren<ThingsPattern>(Inactive::Include)->IsCompleted());
}

}  // namespace
}  // namespace game

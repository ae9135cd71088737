/*
 * Plays whole levels frame by frame and checks what happens when the main construction becomes
 * full. The tests fill it by force, step until the controller sees it, and then compare the game
 * state, the money, the stored level index and the finish panel. Filling and finishing are
 * separate steps: a level may hold back its finish for quests, by a remote switch or while they
 * are being restored. Progress survives Restart, so later parts of a test build on what earlier
 * parts stored.
 */
#include "foundation/levels/in_game_controller.h"
#include "engine/content/content_folders.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/gems_math_controller.h"
#include "interface/currency/money_info_block.h"
#include "interface/finish/mine_game_finish_panel.h"
#include "interface/hud/game_ui_controller.h"
#include "quests/quests_controller.h"
#include "support/game/level_test.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"

namespace game {
namespace {

class InGameControllerTest : public LevelTest {
protected:
    // Looks the controller up on each call, so it gives the new level's controller after a load. A
    // level scene must be loaded, because the result is dereferenced unchecked.
    static InGameController& Level() { return *FindComponent<InGameController>(); }
    static ThingsPattern& MainPattern() { return *Level().MainConstruction()->Pattern(); }
};

TEST_F(InGameControllerTest, AFullConstructionFinishesOnceAndThePanelLeadsOn) {
    Enter();
    int changes = 0;
    Level().OnChangeInGameState.Subscribe(&Level(), [&] { ++changes; });
    MainPattern().ForceFill();
    StepSeconds(1.5f);
    // The level has already finished by itself at this point, so this second finish must not raise
    // the event again.
    Level().FinishLevel();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(FindComponent<BaseRewardedFinishPanel>());

    Press("LoadNextLevel");
    WaitForLoad();
    // A finish counted twice would have moved the index from 0 to 2.
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 1);
    EXPECT_EQ(MainPattern().PatternConfig(), Game::LevelsController().GetLevelInfo(1)->MainPattern());
}

TEST_F(InGameControllerTest, ALevelIsPaidAndCompleteAsItFinishesAndItsBoardShowsTheGemsLanding) {
    Enter();
    const int before = Game::PlayerMoneyController().MoneyCount();
    const int reward = Game::GemsMathController().GetLevelReward(*Game::LevelsController().Current());
    const MoneyInfoBlock& counter = *GameUIController::Instance()->MoneyBlock();
    StepSeconds(3);
    // Read after three quiet seconds, as the figure the counter must still show while the money
    // itself has already grown.
    const int shown = counter.CurrentCount();
    MainPattern().ForceFill();
    Step(2);
    EXPECT_EQ(Level().GameState(), GameState::Finished);
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), before + reward);
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 1);

    StepSeconds(1.5f);
    EXPECT_EQ(counter.CurrentCount(), shown) << "the counter waits for the coins";
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindComponent<MineGameFinishPanel>()); }));
    std::string texts;
    for (const Ref<Label>& label : FindComponent<MineGameFinishPanel>()->Object().GetComponentsInChildren<Label>())
        texts += label->Text() + "|";
    // The labels are joined in order with a bar after each, so one substring checks that title,
    // state and reward stand directly after one another.
    EXPECT_THAT(texts, testing::HasSubstr(fmt::format("Level 1|Complete!|+{}|", reward)));
    StepSeconds(4);
    // The landing coins move only the counter; the balance was paid at the finish and must not
    // grow a second time.
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), before + reward);
    EXPECT_EQ(counter.CurrentCount(), before + reward);
}

TEST_F(InGameControllerTest, TheRemoteSwitchMakesItWaitForTheQuests) {
    SetRemote("finishWithAllQuests", 1);
    Enter();
    MainPattern().ForceFill();
    // Without the switch two frames are enough to finish, so a whole second shows that the level
    // is really waiting.
    StepSeconds(1);
    EXPECT_EQ(Level().GameState(), GameState::InGame);
    for (const Ref<BaseQuest>& quest : FindComponent<QuestsController>()->AllQuests()) quest->MarkAsRewardTaken(false);
    FindComponent<QuestsController>()->GoToNextQuest();
    Step(2);
    EXPECT_EQ(Level().GameState(), GameState::Finished);
}

TEST_F(InGameControllerTest, AFullConstructionWaitsForQuestsThatAreBeingRestoredAndForNoOthers) {
    Prefs::SetInt("PP_Intr", 1);  // the intro has been seen
    PlayLevel("Meadow1");
    // The rest proves something only if the construction fills while the restoring is still under
    // way.
    ASSERT_FALSE(FindComponent<QuestsController>()->AreRestored());
    MainPattern().ForceFill();
    Step();
    EXPECT_EQ(Level().GameState(), GameState::InGame);
    ASSERT_TRUE(StepUntil([] { return FindComponent<QuestsController>()->AreRestored(); }));
    Step(2);
    EXPECT_EQ(Level().GameState(), GameState::Finished);

    // Quests that nothing restores: switched off, or on an object that is not there to start them.
    const std::string quests = *ReadFile(ShippedContentFolder() / "templates/Level/Quests.json");
    // Each pair is a place in the template and the text inserted right behind it.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {R"("QuestsController": {)", R"("enabled": false,)"}, {R"("name": "Quests",)", R"("active": false,)"}};
    for (const auto& [after, change] : changes) {
        SCOPED_TRACE(change);
        Restart();
        SetRemote("useFirstTutorial", 0);
        // The change goes into a fresh copy of the shipped text, so the second round does not
        // carry the first one's change.
        WriteContent("templates/Level/Quests.json",
                     std::string(quests).insert(quests.find(after) + after.size(), change));
        PlayLevel("Meadow1");  // its construction stands full since the level above finished it
        EXPECT_EQ(MainPattern().FillRate(), 1);
        EXPECT_TRUE(StepUntil([] { return FindComponent<InGameController>()->GameState() == GameState::Finished; }));
    }
}

TEST_F(InGameControllerTest, AnEndgameLevelComesRoundWithItsConstructionEmptyAndItsFactoriesBuilt) {
    SetRemote("finishWithAllQuests", 1);
    Enter("Candy1");
    Build("Oven");
    MainPattern().ForceFill();
    StepSeconds(4);
    // Called by hand because the remote switch keeps the full construction waiting for its quests.
    Level().FinishLevel();
    Press("LoadNextLevel");

    Restart();
    Enter("Candy1");
    // The main construction starts over while the factory keeps its progress, so the two must be
    // cleared separately.
    EXPECT_EQ(MainPattern().FillRate(), 0);
    EXPECT_TRUE(FindObject("Oven")->GetComponentInChildren<ThingsPattern>(Inactive::Include)->IsCompleted());
}

}  // namespace
}  // namespace game

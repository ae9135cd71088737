/*
 * Exercises the three-finger developer menu inside a running level: how it opens, what its buttons
 * give and where its level buttons lead. The tests that press its buttons first enter the level
 * and open it with the shared tap helper, then read the result from the game's controllers.
 */
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/debug/debug_panel.h"
#include "quests/quests_controller.h"
#include "support/game/level_test.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

class DeveloperToolsTest : public LevelTest {
protected:
    // Set in the constructor, which runs before SetUp, so the switch is already on by then.
    DeveloperToolsTest() { devTools = true; }

    /// Says whether the menu is open afterwards.
    bool TapWithThreeFingers(float seconds = 0.4f) {
        for (int finger = 0; finger < 3; ++finger) Input::PressFinger(finger, {10, 10 + finger});
        StepSeconds(seconds);
        for (int finger = 0; finger < 3; ++finger) Input::LiftFinger(finger);
        Step(3);
        return static_cast<bool>(FindComponent<DebugPanel>());
    }
};

TEST_F(DeveloperToolsTest, OnlyAQuickTapOpensTheMenuAndOnlyWhenItIsSwitchedOn) {
    Enter();
    EXPECT_FALSE(TapWithThreeFingers(1));
    EXPECT_TRUE(TapWithThreeFingers());
    // The same tap closes an open menu, so the helper returns false here although the gesture was
    // accepted.
    EXPECT_FALSE(TapWithThreeFingers());

    devTools = false;
    Restart();
    Enter();
    EXPECT_FALSE(TapWithThreeFingers());
}

TEST_F(DeveloperToolsTest, ItGivesFinishesAndJumps) {
    Enter();
    TapWithThreeFingers();
    Press("GiveMoney");
    Press("GiveTickets");
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 10'000);
    EXPECT_EQ(Game::RewardedTicketsController().TicketsCount(), 10);
    Press("FinishLevel");
    EXPECT_EQ(FindComponent<InGameControllerBase>()->GameState(), GameState::Finished);

    // Tapping toggles, so this works only because the menu is no longer open after FinishLevel;
    // otherwise the tap would close it and no level button would be found.
    TapWithThreeFingers();
    const auto buttons = FindComponents<LevelSelectionButton>();
    EXPECT_EQ(buttons.at(4)->Object().GetComponentInChildren<Label>()->Text(), "Map 4");
    EXPECT_EQ(buttons.at(5)->Object().GetComponentInChildren<Label>()->Text(), "Level 5");
    buttons[5]->OnClick();
    WaitForLoad();
    EXPECT_EQ(Game::LevelsController().Current(), Game::LevelsController().GetLevelInfo(5));
}

TEST_F(DeveloperToolsTest, TheQuestFillGoesToThePlayerThoughABotHasABackpackToo) {
    Enter();
    Build("WoodFarm");
    const Ref<BaseQuest> quest = FindComponent<QuestsController>()->ActiveQuest();
    TapWithThreeFingers();
    Press("GetResources");
    // The player's own count must reach the quest's target; a fill that landed in the bot's
    // backpack would leave it short.
    EXPECT_EQ(BackPack().CountOfThings(quest->ThingConfig()), quest->DestinationValue());
    EXPECT_TRUE(quest->IsCompleted());
}

}  // namespace
}  // namespace game

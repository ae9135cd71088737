/*
 * Plays the race from the first touch to the next level: collisions between racers, falls,
 * restarts, the finish ceremony, its payment and the camera. Most tests stage the racers, provoke
 * one event by moving them, then step the game and read its state. The last suite instead lets the
 * bots race by themselves while the player stands idle.
 */
#include "bridge_race/camera/bridge_main_camera.h"
#include "bridge_race/flow/bridge_race_finish_zone.h"
#include "bridge_race/flow/character_stun_controller.h"
#include "bridge_race/islands/ground_item_controller.h"
#include "engine/render/scene_look.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"
#include "interface/currency/money_info_block.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "interface/finish/bridge_game_rewards_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "race_test.h"
#include "world/things/thing.h"

namespace game {
namespace {

bool IsStunned(std::string_view racer) {
    return FindObject(racer)->GetComponent<CharacterStunController>()->IsStuned();
}

size_t LooseBricks() {
    return FindComponent<GroundItemController>()->DroppedItems().size();
}

TEST_F(RaceTest, NobodyMovesBeforeTheFirstTouch) {
    PlayLevel("Race1");
    const Vec3 start = PositionOf("Red");
    // Four seconds without a touch must change nothing, neither the state nor where a bot stands.
    StepSeconds(4);
    EXPECT_EQ(State(), GameState::PrepareGame);
    EXPECT_EQ(Flat(PositionOf("Red")), Flat(start));
    EXPECT_TRUE(FindObject("TapToStart"));

    Tap({100, 300});
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_FALSE(FindObject("TapToStart"));
}

TEST_F(RaceTest, TheRacerThatCarriesLessIsKnockedDownAndLosesItsLoad) {
    StartStagedRace();
    Stage("Red", kZero, 4);
    // Equal loads, four against four, knock nobody down.
    Stage("Player", {0, 0, -2}, 4);
    Walk("Player", kForward, 0.9f);
    EXPECT_FALSE(IsStunned("Red") || IsStunned("Player"));

    // One brick on top of the four already carried makes five against Red's four, enough to knock
    // Red down.
    Stage("Player", {0, 0, -2}, 1);
    Walk("Player", kForward, 0.3f);
    EXPECT_TRUE(IsStunned("Red"));
    EXPECT_FALSE(IsStunned("Player"));
    EXPECT_TRUE(Racer("Red").IsEmpty());
    // All four of Red's bricks end up loose on the ground.
    EXPECT_EQ(LooseBricks(), 4);
    EXPECT_FALSE(Get<GroundItemPickUpUnit>("Red").CanAddThing(ColorOf("Red")));

    StepSeconds(1.2f);
    // Red was hit from behind at z = 0, so it has been thrown forward.
    EXPECT_GT(PositionOf("Red").z, 0.5f);
    // Puts the heavier player right onto Red again, which would knock it down but for the
    // immunity.
    Stage("Player", PositionOf("Red"));
    EXPECT_FALSE(IsStunned("Red")) << "it is immune for two seconds";
}

TEST_F(RaceTest, ScatteredBricksTakeTheColourOfWhoeverPicksThemUp) {
    StartStagedRace();
    Stage("Red", kZero, 1);
    // Two bricks against one at half a unit's distance, so Red falls and drops its single brick.
    Stage("Player", {0, 0, -0.5f}, 2);
    StepSeconds(1);
    ASSERT_EQ(LooseBricks(), 1);
    // Clears the player's colour from the island, so the pick-up below can only be the loose
    // brick.
    Get<GroundItemZone>("Start").ReplaceAll(ColorOf("Player"), nullptr);
    Get<GroundItemPickUpUnit>("Player").SetEnabled(true);
    Stage("Player", FindComponent<GroundItemController>()->DroppedItems().front()->Position());
    EXPECT_EQ(LooseBricks(), 0);
    // The two it came with and the one that was Red's.
    EXPECT_EQ(Racer("Player").CountOfThings(ColorOf("Player")), 3);
}

TEST_F(RaceTest, NobodyIsKnockedDownOnABridge) {
    StartStagedRace();
    Stage("Red", {0, 0, 6}, 3);
    Walk("Red", kForward, 1);
    // Ten bricks against three would floor Red on open ground; here the player has to get past it
    // on the bridge.
    Stage("Player", {0, 0, 5}, 10);
    Walk("Player", kForward, 1.2f);
    EXPECT_GT(PositionOf("Player").z, PositionOf("Red").z);
    EXPECT_FALSE(IsStunned("Red"));
}

TEST_F(RaceTest, APlayerWhoFallsCanRestart) {
    StartStagedRace();
    const int level = Game::PlayerData().CurrentLevelIndex();
    Stage("Player", {6, 0, 0});
    // Walks off the side of the island, and the wait below gives the fall time to play out.
    Walk("Player", kRight, 1.5f);
    StepSeconds(3);
    EXPECT_GT(PositionOf("MainCamera").y, 0) << "the camera stays above the water";

    Press("RestartLevel");
    WaitForLoad();
    // The same scene is loaded again and the level index stays, so a restart counts as no
    // progress.
    EXPECT_EQ(Scenes::ActiveName(), "Race2");
    EXPECT_EQ(State(), GameState::PrepareGame);
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), level);
}

TEST_F(RaceTest, ABotThatFallsLeavesItsSlotsToThePlayerAndNoWall) {
    StartStagedRace();
    const GroundItemZone& island = Get<GroundItemZone>("Start");
    // Both colours are counted before the fall, because Red's slots are expected to pass to the
    // player.
    const int slots = island.CountOf(ColorOf("Player")) + island.CountOf(ColorOf("Red"));
    Stage("Red", {0, 0, 6}, 8);
    Walk("Red", kForward, 0.5f);
    // Makes sure that a wall exists, or its absence below would prove nothing.
    ASSERT_TRUE(FindObject("Wall"));

    // Placed below the ground, which the game takes for a fall, and a bot that falls is removed.
    Stage("Red", {0, -4, 9});
    EXPECT_FALSE(FindObject("Red"));
    // Inactive objects are searched too, so a wall that was merely hidden would fail the test.
    EXPECT_FALSE(FindObject("Wall", Inactive::Include));
    EXPECT_EQ(island.CountOf(ColorOf("Player")), slots);
    EXPECT_TRUE(FindObject("Comment"));
    StepSeconds(4);
    EXPECT_FALSE(FindObject("Comment"));
}

TEST_F(RaceTest, TheFinishFillsThePodiumPaysAndLeadsOn) {
    StartStagedRace();
    const int level = Game::PlayerData().CurrentLevelIndex();
    const int money = Game::PlayerMoneyController().MoneyCount();
    Stage("Player", kZero, 3);
    // Two units beyond the line, so Yellow finishes first and the race ends.
    Stage("Yellow", PositionOf("Line") + kForward * 2.0f);
    EXPECT_EQ(State(), GameState::Finished);
    StepSeconds(3);

    for (const auto& [racer, pedestal] :
         {std::pair("Yellow", "First"), {"Player", "Second"}, {"Red", "Third"}, {"Purple", "Fourth"}}) {
        // Compared exactly: the racers must stand on their pedestals, not just near them.
        EXPECT_EQ(PositionOf(racer), PositionOf(pedestal)) << racer;
    }
    EXPECT_TRUE(Racer("Player").IsEmpty());
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), level + 1);
    EXPECT_GT(Game::PlayerMoneyController().MoneyCount(), money);

    StepSeconds(3);
    Press("LoadNextLevel");
    WaitForLoad();
    EXPECT_EQ(Scenes::ActiveName(), "Canyon");
}

// Paid in the dark, as the level completes, and shown on the panel: no quit in the ceremony can part the two.
TEST_F(RaceTest, TheRewardIsPaidAsTheRaceCompletesAndItsPanelShowsItLanding) {
    StartStagedRace();
    // Read before the finish, since completing the level changes the index, the balance and the
    // active reward.
    const int level = Game::PlayerData().CurrentLevelIndex();
    const int money = Game::PlayerMoneyController().MoneyCount();
    const int step = Game::BridgeGameRewardsController().ActiveRewardId();
    const int reward = Game::BridgeGameRewardsController().GetActiveReward().RewardCount;
    const MoneyInfoBlock& counter = *GameUIController::Instance()->MoneyBlock();
    const BaseRewardedFinishPanel& panel = *GameUIController::Instance()->FinishPanel();
    Stage("Yellow", PositionOf("Line") + kForward * 2.0f);
    ASSERT_TRUE(StepUntil([&] { return Game::PlayerData().CurrentLevelIndex() == level + 1; }));
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), money + reward);
    EXPECT_EQ(Game::BridgeGameRewardsController().ActiveRewardId(), step + 1);
    // The balance already holds the reward, while the counter on screen still shows the old sum.
    EXPECT_EQ(counter.CurrentCount(), money);
    EXPECT_FALSE(panel.Object().IsActive());

    ASSERT_TRUE(StepUntil([&] { return panel.Object().IsActive(); }));
    EXPECT_EQ(panel.Object().FindNearest("Amount")->GetComponent<Label>()->Text(), fmt::format("+{}", reward));
    ASSERT_TRUE(StepUntil([&] { return counter.CurrentCount() > money; }));
    EXPECT_LT(counter.CurrentCount(), money + reward) << "the first coin has landed, the others fly";
    ASSERT_TRUE(StepUntil([&] { return counter.CurrentCount() == money + reward; }));

    Press("MultiplyReward");
    WatchAd();
    StepSeconds(3);
    // The first payment counts as one share and the advert adds two more: a reward of 100 ends as
    // 300, not 400.
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), money + 3 * reward);
    EXPECT_EQ(counter.CurrentCount(), money + 3 * reward);
    // Multiplying pays more of the same reward and does not move on to another one.
    EXPECT_EQ(Game::BridgeGameRewardsController().ActiveRewardId(), step + 1);
}

TEST_F(RaceTest, TheCeremonyComesOutOfTheDarkAfterAPauseInItsFade) {
    StartStagedRace();
    Stage("Yellow", PositionOf("Line") + kForward * 2.0f);
    StepSeconds(0.38f);  // The fade is nearly over.
    // Its address identifies the pause, so Resume has to be given the same object.
    const Trackable phoneCall;
    Application::Pause(&phoneCall);
    StepSeconds(5);
    Application::Resume(&phoneCall);
    // There is no explicit check: the test passes when the button can be pressed and the next
    // level loads.
    Press("LoadNextLevel");
    WaitForLoad();
}

TEST_F(RaceTest, ABotThatArrivesWhileThePlayerRestartsDoesNotEndTheRace) {
    StartStagedRace();
    const int level = Game::PlayerData().CurrentLevelIndex();
    // The player falls first, which brings up the restart button.
    Stage("Player", {9, -4, 0});
    Press("RestartLevel");
    // Yellow crosses the line after the press but before the load is done, and the level index
    // must not move.
    Stage("Yellow", PositionOf("Line") + kForward * 2.0f);
    WaitForLoad();
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), level);
}

TEST_F(RaceTest, ATallStackWidensTheViewAndPushesTheFogBack) {
    StartStagedRace();
    // Lets the camera settle, so that the height and fog taken next are a steady baseline.
    StepSeconds(5);
    const float height = PositionOf("MainCamera").y;
    const float fog = SceneLook::Current().fogEnd;
    Racer("Player").AddDebugThing(ColorOf("Player"), 40);
    StepSeconds(6);
    // Offsets count from zero, so 39 is the topmost of the forty bricks.
    EXPECT_NEAR(FindComponent<BridgeMainCamera>()->CurrentHeight(), Racer("Player").GetOffset(39).y + 1, 0.05f);
    EXPECT_GT(PositionOf("MainCamera").y, height + 3);
    EXPECT_GT(SceneLook::Current().fogEnd, fog + 5);
}

class IdlePlayerTest : public RaceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IdlePlayerTest, ABotFinishesOnEverySeed) {
    // Longer frames mean fewer steps for the many full races below.
    frameSeconds = 1.0f / 30;
    // Twenty seeds on each of three levels make sixty races, and the seed is set before the
    // restart that begins each one.
    for (seed = 1; seed <= 20; ++seed) {
        Restart();
        StartRace(GetParam());
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Finished; }, 600)) << "seed " << seed;
        // The player never moves, so a win for it would be wrong.
        EXPECT_FALSE(FindComponent<BridgeRaceFinishZone>()->IsPlayerWin());
    }
}

INSTANTIATE_TEST_SUITE_P(Races, IdlePlayerTest, ::testing::Values("Race1", "Race2", "Race3"));

}  // namespace
}  // namespace game

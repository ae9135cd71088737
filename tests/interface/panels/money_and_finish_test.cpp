/*
 * Follows money from the moment it is earned to what the player sees. The counter tests check that
 * coins in flight delay the shown number and that popups leave it alone. The finish tests check
 * that a level's reward is paid when the panel opens, that extra pay needs a watched ad, and that
 * broken remote records or content files leave payment working. Files replaced with WriteContent
 * are followed by Restart before the screen is played.
 */
#include "characters/aspects/character_aspects_controller.h"
#include "engine/core/screen.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "interface/ads/gems_math_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/currency/money_info_block.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "interface/finish/bridge_game_rewards_controller.h"
#include "interface/finish/unlockable_camera_block.h"
#include "interface/screen_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MoneyCounterTest = ScreenTest;
using FinishPanelTest = ScreenTest;

TEST_F(MoneyCounterTest, ClimbsAsTheCoinsLandAndReusesThem) {
    Play();
    MoneyInfoBlock& counter = *screen->MoneyBlock();
    // Returns the shown count right at launch and again after the coins have landed.
    // IgnoreMoneyChange must come before Earn, or the counter would follow the balance at once and
    // leave nothing for the coins to add.
    const auto payAndWatch = [&](int amount, int perCoin) {
        const int before = counter.CurrentCount();
        counter.IgnoreMoneyChange();
        Earn(amount);
        EXPECT_EQ(counter.CurrentCount(), before);
        counter.SpawnMoneyAt({100, 100, 0}, amount, perCoin);
        const int atLaunch = counter.CurrentCount();
        StepSeconds(3);
        return std::vector{atLaunch, counter.CurrentCount()};
    };
    // Three coins carry 10 each and the remaining 5 is counted at launch: 0 to 5, then 35.
    EXPECT_THAT(payAndWatch(35, 10), ElementsAre(5, 35));
    // At least one coin of 10 flies even for 5, so the count first drops by 5 to 30 and then lands
    // on 40.
    EXPECT_THAT(payAndWatch(5, 10), ElementsAre(30, 40));
    // A coin value of 0 sends no coin and adds the 7 at once.
    EXPECT_THAT(payAndWatch(7, 0), ElementsAre(47, 47));
    // Three is the largest number in flight at once, so the later payment reused a coin.
    EXPECT_EQ(counter.Object().FindChild("Flying")->Children().size(), 3u);

    // These popups only show text: the counter stays at 47, a positive amount gets a plus sign,
    // and two seconds later they are gone.
    for (const int amount : {8, 0, -5}) counter.SpawnFlyingMoneyAt({100, 100, 0}, amount);
    EXPECT_EQ(Texts(counter), "47|+8|0|-5");
    StepSeconds(2);
    EXPECT_EQ(Texts(counter), "47");
}

TEST_F(MoneyCounterTest, CountsWithoutItsPopupsWhenTheirTemplateIsBroken) {
    WriteContent("animations/UI/Rise.json", R"({"states": )");
    Restart();
    Play();
    MoneyInfoBlock& counter = *screen->MoneyBlock();
    counter.SpawnFlyingMoneyAt({100, 100, 0}, 8);
    counter.SpawnFlyingMoneyAt({100, 100, 0}, 3);
    StepSeconds(2);
    // Two popups are asked for, yet the broken file is reported once.
    EXPECT_EQ(ExpectError("animations/UI/Rise.json:1"), 1);
}

TEST_F(MoneyCounterTest, CoinsStartOverTheirPlaceInTheWorldOnAnyScreen) {
    Screen::SetSize({540, 960});
    Play();
    screen->MoneyBlock()->SpawnMoneyAtWorld(kZero, 1, 1);
    const Vec3 coin = screen->MoneyBlock()->Object().FindChild("Flying/Gem")->Position();
    EXPECT_LT(Distance(coin, {270, 480, 0}), 75);
}

TEST_F(MoneyCounterTest, HidesOnlyWhenEveryShowIsMatched) {
    Play();
    MoneyInfoBlock& counter = *screen->MoneyBlock();
    const auto isShownAfter = [&](std::string_view calls) {
        for (const char call : calls) call == '+' ? counter.Show() : counter.Hide();
        StepSeconds(1);
        return counter.Object().IsActive();
    };
    EXPECT_TRUE(isShownAfter("+-"));
    EXPECT_FALSE(isShownAfter("---"));
    // Surplus hides are not carried over: after three of them, two shows and one hide are enough
    // to bring the counter back.
    EXPECT_TRUE(isShownAfter("++-"));
    EXPECT_FALSE(isShownAfter("-"));
}

TEST_F(FinishPanelTest, PaysOnceAndMultipliesOnlyForAWatchedAd) {
    Play();
    const int reward = Game::LevelsController().Current()->CompletionReward;
    screen->FinishPanel()->Show();
    // The balance and the level index change as soon as the panel opens, while the counter still
    // shows 0.
    EXPECT_EQ(Money(), reward);
    EXPECT_EQ(screen->MoneyBlock()->CurrentCount(), 0);
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 1);
    EXPECT_THAT(Texts(*screen->FinishPanel()), HasSubstr(fmt::format("Level 1|Complete!|+{}|", reward)));
    EXPECT_FALSE(FindButton("LoadNextLevel"));

    Press("MultiplyReward");
    SkipAd();
    EXPECT_EQ(Money(), reward);
    Press("MultiplyReward");
    WatchAd();
    // Called past the button to show that a second multiplication pays nothing: one reward on
    // opening and two more for the ad make three.
    screen->FinishPanel()->MultiplyReward();
    StepSeconds(4);
    EXPECT_EQ(Money(), 3 * reward);
    EXPECT_EQ(screen->MoneyBlock()->CurrentCount(), 3 * reward);
    EXPECT_THAT(Texts(*screen->FinishPanel()), HasSubstr(fmt::format("|+{}|", 3 * reward)));
    EXPECT_TRUE(FindButton("LoadNextLevel"));

    Restart();
    EXPECT_EQ(Game::BridgeGameRewardsController().ActiveRewardId(), 1);
}

/// A remote record with a reward or a multiplier that would take money away.
class FinishRemoteTest : public ScreenTest,
                         public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FinishRemoteTest, NeverTakesMoneyAwayForAWatchedAd) {
    SetRemote(GetParam().first, GetParam().second);
    Play();
    ExpectError("expected a number of at least");
    const int reward = Game::LevelsController().Current()->CompletionReward;
    screen->FinishPanel()->Show();
    EXPECT_EQ(Money(), reward);
    Press("MultiplyReward");
    WatchAd();
    StepSeconds(1);
    // One bad value rejects the whole record. In the third case the valid multiplier 1 is dropped
    // together with the list holding -20, so the ad still triples the reward.
    EXPECT_EQ(Money(), 3 * reward) << "the record stays as it was";
    EXPECT_EQ(Game::RewardedController().Info().AmountGemsForViewingAdsInBiomes,
              RewardedRemoteInfo().AmountGemsForViewingAdsInBiomes);
    EXPECT_EQ(Game::GemsMathController().GetQuestsTotalReward(*Game::LevelsController().Current()),
              Game::LevelsController().Current()->QuestsSummaryReward);
}

INSTANTIATE_TEST_SUITE_P(
    Below, FinishRemoteTest,
    ::testing::Values(std::pair{"rewardedInfo", R"({"RewardsMultiply": 0, "AmountGemsForViewingAdsInBiomes": [1]})"},
                      std::pair{"rewardedInfo", R"({"RewardsMultiply": -2})"},
                      std::pair{"rewardedInfo",
                                R"({"AmountGemsForViewingAdsInBiomes": [150, -20], "RewardsMultiply": 1})"},
                      std::pair{"gemsData", R"({"useMathOnFinish": true, "useMathOnQuests": true,
                          "levels": [{"name": "Meadow1", "completionReward": -50, "questsReward": 10}]})"},
                      std::pair{"gemsData", R"({"useMathOnQuests": true,
                          "levels": [{"name": "Meadow1", "completionReward": 500, "questsReward": -1}]})"}));

TEST_F(FinishPanelTest, TheNextLevelCannotBeAskedForAgainAfterTheRatingPopup) {
    Conditions().ratingAvailable = true;
    Play();
    screen->FinishPanel()->Show();
    Press("LoadNextLevel");
    Press("Dismiss");
    // The first request is still under way once the popup closes, so the button must not offer a
    // second one.
    EXPECT_FALSE(FindButton("LoadNextLevel"));
    WaitForLoad();
}

TEST_F(FinishPanelTest, ARacePaysItsStepWithItsAspectAndPreview) {
    WriteContent("assets/Configs/BridgeGameRewardsConfig.json", R"({"rewards": [
        {"RewardCount": 70, "VisualObject": "Rigs/Pig", "AddAspect": true, "RewardedAspect": "Backpack"}, {}]})");
    Restart();
    Play(R"({"template": "UI/Canvas", "children": [{"template": "UI/Finish/Race"}]})");
    const auto panel = FindComponent<BridgeRaceFinishPanel>(Inactive::Include);
    panel->Show();
    panel->SetReward();
    EXPECT_EQ(Money(), 70);
    EXPECT_TRUE(CharacterAspectsController::OfPlayer()->HasAspectOfType(AspectType::Backpack));

    UnlockableCameraBlock& stage = *UnlockableCameraBlock::Instance();
    const Ref<SceneObject> pig = stage.CurrentUnlockable();
    stage.PutUnlockableObject(Assets::Load<Template>("Rigs/Pig"));
    EXPECT_EQ(stage.CurrentUnlockable(), pig);
    panel->SetReward();
    EXPECT_EQ(Money(), 140) << "a step without money keeps the amount";
}

TEST_F(FinishPanelTest, WithABrokenStageARacePaysWithoutItsPreview) {
    // JSON cut off in the middle, so the stage cannot be created; the 70 must be paid all the
    // same.
    WriteContent("templates/UnlockableCameraBlock.json", R"({"components": {"UnlockableCameraBlock": )");
    WriteContent("assets/Configs/BridgeGameRewardsConfig.json", R"({"rewards": [
        {"RewardCount": 70, "VisualObject": "Rigs/Pig"}, {}]})");
    Restart();
    Play(R"({"template": "UI/Canvas", "children": [{"template": "UI/Finish/Race"}]})");
    const auto panel = FindComponent<BridgeRaceFinishPanel>(Inactive::Include);
    panel->Show();
    panel->SetReward();
    StepSeconds(1);
    EXPECT_EQ(Money(), 70);
    EXPECT_FALSE(UnlockableCameraBlock::Instance());
    EXPECT_GE(ExpectError("templates/UnlockableCameraBlock.json:1"), 1);
}

TEST_F(FinishPanelTest, RewardStepsCycleOrRepeatTheLast) {
    const auto amounts = [](std::string_view json) {
        const auto* config = Assets::FromText<BridgeGameRewardsConfig>(json);
        std::string paid;
        for (int id = 0; id < 6; ++id) paid += std::to_string(config->GetRewardById(id).RewardCount);
        return paid;
    };
    // Id 0 takes the only plain step, then the two cycled ones alternate: 1, 7, 8, 7, 8, 7.
    EXPECT_EQ(
        amounts(R"({"rewards": [{"RewardCount": 1}], "cycledRewards": [{"RewardCount": 7}, {"RewardCount": 8}]})"),
        "178787");
    // Without cycled steps, ids past the end repeat the last one; with no steps at all the pay is
    // 0.
    EXPECT_EQ(amounts(R"({"rewards": [{"RewardCount": 1}, {"RewardCount": 2}]})"), "122222");
    EXPECT_EQ(amounts("{}"), "000000");
}

}  // namespace

}  // namespace game

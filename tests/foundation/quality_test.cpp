/*
 * Checks how the game steps down a ladder of quality settings when frames come too slowly, and how
 * it climbs back at later launches. The ladder is written by the fixture, and the tests set the
 * length of a frame to imitate a fast or slow device, then compare the name of the current step.
 * The step is stored in the preferences, so it carries over a Restart.
 */
#include "engine/render/render_system.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "foundation/quality/quality_controller.h"
#include "support/game/game_test.h"

namespace game {
namespace {

constexpr std::string_view kLadderFile = "assets/Configs/QualityControllerConfig.json";

class QualityTest : public GameTest {
protected:
    // The steps run from best to poorest. QualityIndex is the renderer's level and differs from
    // the position: the first step has 3, the last 0. The content must be written before Boot,
    // which reads it.
    void SetUp() override {
        WriteContent(kLadderFile, R"({"Qualities": [
            {"Name": "Best", "MaxFPS": 90, "QualityIndex": 3, "AverageFpsForDowngrade": 30},
            {"Name": "Fair", "MaxFPS": 45, "QualityIndex": 1, "AverageFpsForDowngrade": 30},
            {"Name": "Poor", "MaxFPS": 30, "QualityIndex": 0, "AverageFpsForDowngrade": 30}]})");
        Boot();
    }

    // The frame length stays set after the call, so a later StepUntil or StepSeconds runs at the
    // same rate.
    void PlayAt(float framesPerSecond, float seconds) {
        frameSeconds = 1 / framesPerSecond;
        StepSeconds(seconds);
    }
    void EnterLevel() { PlayScene(R"({"InGameControllerBase": {}})"); }
    static std::string StepName() { return Game::QualityController().CurrentQualityInfo().Name; }
};

TEST_F(QualityTest, AStepIsAppliedShownAndLeftForTheNextBetterOneAtLaunch) {
    const Ref<Label> label = Spawn<Label>(R"({"Label": {}, "QualityVisualBlock": {"qualityText": "."}})");
    Step();
    EXPECT_EQ(label->Text(), "Best");

    // Seven lies past the ladder and is held to its last position, 2, which is also the number
    // stored.
    Game::QualityController().ChangeQuality(7);
    EXPECT_EQ(label->Text(), "Poor");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Rendering().QualityLevel(), 0);
    EXPECT_EQ(Prefs::GetInt("PP_Sqs"), 2);

    // Each launch tries one step better than the stored one: from 2 to 1, then to 0, where it
    // stays.
    for (const char* expected : {"Fair", "Best", "Best"}) {
        Restart();
        EXPECT_EQ(StepName(), expected);
    }
}

TEST_F(QualityTest, FiveSlowSecondsStepDownOnceAndThenMeasuringRestsForOne) {
    EnterLevel();
    PlayAt(40, 10.1f);
    EXPECT_EQ(StepName(), "Best");
    // 25 frames a second is below the limit of 30, but 4.5 seconds are less than the five that a
    // step down takes.
    PlayAt(25, 4.5f);
    EXPECT_EQ(StepName(), "Best");
    ASSERT_TRUE(StepUntil([] { return StepName() == "Fair"; }, 1));
    // One second of rest and five of measuring make six, so 5.8 seconds are still too few and the
    // next 0.4 bring the step.
    PlayAt(25, 5.8f);
    EXPECT_EQ(StepName(), "Fair");
    PlayAt(25, 0.4f);
    EXPECT_EQ(StepName(), "Poor");
}

TEST_F(QualityTest, HitchesAndTimeWithoutFocusAreNotHeldAgainstTheDevice) {
    EnterLevel();
    // Frames of a quarter second count as hitches and are left out, however many there are.
    PlayAt(4, 20);
    Application::SetFocus(false);
    PlayAt(10, 20);
    EXPECT_EQ(StepName(), "Best");
    Application::SetFocus(true);
    // The same rate that was ignored without focus now leads to a step down, so frames of 0.1
    // seconds do count.
    PlayAt(10, 6);
    EXPECT_EQ(StepName(), "Fair");
}

TEST_F(QualityTest, RemoteSwitchesHoldTheStepAndTheFrameRate) {
    SetRemote("disableDynamicQuality", 1);
    SetRemote("disableQualityTargetFps", 1);
    EnterLevel();
    PlayAt(10, 20);
    EXPECT_EQ(StepName(), "Best");

    const int frameRate = Application::TargetFrameRate();
    // The switch stops only the automatic steps. One made by hand reaches the renderer, while the
    // frame rate does not move to the 45 of "Fair".
    Game::QualityController().DowngradeQuality();
    EXPECT_EQ(Rendering().QualityLevel(), 1);
    EXPECT_EQ(Application::TargetFrameRate(), frameRate);
}

TEST_F(QualityTest, AnEmptyLadderIsSurvived) {
    WriteContent(kLadderFile, R"({"Qualities": []})");
    Restart();
    EnterLevel();
    PlayAt(10, 6);
    Game::QualityController().UpgradeQuality();
    EXPECT_EQ(StepName(), "");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(QualityTest, TheShadowDistanceIsGivenBack) {
    const float usual = Rendering().ShadowDistance();
    Destroy(Spawn(R"({"ShadowOptionsChanger": {"shadowDistance": 123}})"));
    // Destruction takes effect with the next step, so the changed distance still holds here.
    EXPECT_EQ(Rendering().ShadowDistance(), 123);
    Step();
    EXPECT_EQ(Rendering().ShadowDistance(), usual);
}

TEST_F(QualityTest, TheBenchmarkSceneListsEveryTest) {
    StartServices();
    frameSeconds = 0.1f;
    LoadScene("Benchmark");
    const Ref<SceneObject> results = FindObject("Results", Inactive::Include);
    EXPECT_FALSE(results->IsActive());
    ASSERT_TRUE(StepUntil([&] { return results->IsActive(); }, 220));

    const std::string& text = results->GetComponentInChildren<Label>()->Text();
    EXPECT_THAT(text,
                testing::StartsWith("Complete\n\n\n<size=100%>Empty. <size=75%>Quality: <color=\"red\">Best</color> "
                                    "fps: <size=100%><color=\"green\">10</color><size=100%>\n"));
    EXPECT_THAT(text, testing::HasSubstr(
                          "Fair</color> fps: <size=100%><color=\"green\">10</color><size=75%> Count: "
                          "<color=\"yellow\">10000</color> Things: <size=100%><size=50%>Block-Wood, <size=100%>"));
    // The checks above see only the beginning and one entry; the number of line breaks, 21, shows
    // that no entry is absent or doubled.
    EXPECT_EQ(std::ranges::count(text, '\n'), 1 + 2 * 10);
}

}  // namespace
}  // namespace game

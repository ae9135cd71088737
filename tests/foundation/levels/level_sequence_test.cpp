/*
 * Checks which level comes next and how it is loaded, on a small invented set of biomes. The first
 * tests ask LevelsController for pure index arithmetic and for the effect of a remote level list.
 * The others start the game, complete the current level, ask for the next one and step frames
 * until the load ends, with slow services, a broken scene, a rating popup or an ad in between.
 * Scene names tell the levels apart: a0 lies in "First", the map in "Map" and the rest in "Other".
 */
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "interface/sdk/orvane.h"
#include "services/local/banner.h"
#include "services/local/sheet.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

/// Biomes A (a0, a1, the map m) and B (b0, b1), and the endgame E (e0, e1), in scenes that hold next to nothing.
class LevelSequenceTest : public GameTest {
protected:
    // Written in the constructor, so the content is in place before SetUp and the test body run.
    LevelSequenceTest() {
        WriteContent("assets/Configs/Levels.json", R"({
            "gameBioms": [{"Name": "A", "Levels": ["T/a0", "T/a1", "T/m"]}, {"Name": "B", "Levels": ["T/b0", "T/b1"]}],
            "endgameBiom": {"Name": "E", "Levels": ["T/e0", "T/e1"]},
            "mapMetaInfo": "T/m", "additionLevelsInBuild": ["T/spare"]})");
        // "spare" has an asset but belongs to no biome, which makes it known and yet without a
        // place in the sequence.
        WriteContent("assets/T.json", R"({"type": "LevelInfo", "assets": {
            "a0": {"SceneName": "First"}, "a1": {"SceneName": "Other"}, "b0": {"SceneName": "Other"},
            "b1": {"SceneName": "Other"}, "e0": {"SceneName": "Other"}, "e1": {"SceneName": "Other"},
            "spare": {"SceneName": "Other"}, "m": {"SceneName": "Map", "GameType": "MapMeta"}}})");
        WriteContent("assets/Configs/InterstitialsConfig.json",
                     R"({"InterstitialsInfo": {"firstInterstitialAppear": 0, "nextInterstitialAppear": 0}})");
        for (const char* scene : {"First", "Other", "Map"}) {
            WriteContent(fmt::format("scenes/{}.json", scene), R"({"objects": [{"InGameControllerBase": {}}]})");
        }
    }

    static LevelsController& Levels() { return Game::LevelsController(); }

    // May be asked for more levels than the lists hold, which shows how the sequence goes on past
    // its end.
    static std::string Names(int count) {
        std::string names;
        for (int i = 0; i < count; ++i) names += Levels().GetLevelInfo(i)->Name() + " ";
        return names;
    }

    // Only asks for the load; the caller has to step frames until it is done.
    static void FinishAndLoadNext() {
        Levels().CompleteCurrent();
        Levels().LoadNext();
    }
};

TEST_F(LevelSequenceTest, IndexArithmeticSpansBiomesAndRepeatsTheEndgame) {
    // Seven levels are listed, at indexes 0 to 6, so index 7 is e0 again.
    EXPECT_EQ(Names(8), "a0 a1 m b0 b1 e0 e1 e0 ");
    std::vector<int> bioms, visual;
    std::vector<bool> mapSeen;
    for (int i = 0; i < 9; ++i) {
        Game::PlayerData().SetCurrentLevelIndex(i);
        bioms.push_back(Levels().GetActiveBiomIndex());
        visual.push_back(Levels().GetVisualLevelId(i));
        mapSeen.push_back(Levels().ShowsMapBefore());
    }
    EXPECT_THAT(bioms, ElementsAre(0, 0, 0, 1, 1, 2, 2, 2, 2));
    // The map takes an index but no number of its own: m at index 2 and b0 at index 3 both show 2,
    // and from there the number stays one behind the index.
    EXPECT_THAT(visual, ElementsAre(0, 1, 2, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(mapSeen, ElementsAre(false, false, true, true, true, true, true, true, true));
    // Biome starts are counted without the map too: A has two ordinary levels, so B starts at 2
    // although b0 has index 3. A biome number past the end gives the start of the endgame, 2 + 2 =
    // 4.
    EXPECT_EQ(Levels().GetBiomStartLevelIndex(1), 2);
    EXPECT_EQ(Levels().GetBiomStartLevelIndex(9), 4);
    // Index 8 is the second round of e1, whose id is that of its first place, 6.
    EXPECT_EQ(Levels().GetLevelId(Levels().GetLevelInfo(8)), 6);
    EXPECT_EQ(Levels().GetLevelId(Assets::Load<LevelInfo>("T/spare")), 8);
    ExpectError("Can't find LevelId for: spare");
}

TEST_F(LevelSequenceTest, RemoteListsSkipWhatIsUnknownAndNeverEmptyTheEndgame) {
    // In the first biome "ghost" is dropped and the others stay. The second biome has no name and
    // is dropped with its valid level. The endgame loses its one unknown level and would be empty,
    // so the authored e0 and e1 remain.
    SetRemote("levels",
              R"({"GameBioms": [{"Name": "X", "Levels": ["b1", "ghost", "spare"]}, {"Name": "", "Levels": ["a0"]}],
                            "EndgameBiom": {"Name": "Y", "Levels": ["phantom"]}})");
    StartServices();
    EXPECT_EQ(Names(5), "b1 spare e0 e1 e0 ");
    EXPECT_THAT(TakeErrors(), ElementsAre("Parce levels info, unnown: ghost", "Parce levels info, empty biome!",
                                          "Parce levels info, unnown: phantom", "Parce levels info, empty end biome!"));
}

TEST_F(LevelSequenceTest, TheBootSceneWaitsForASlowSdk) {
    Conditions().startSeconds = 3;
    LoadScene("Init");
    // Stops just short of the three seconds the services need.
    StepSeconds(2.9f);
    EXPECT_FALSE(Game::LoadingController().IsShowed());
    // No level has been loaded yet, so completing must not advance the sequence: the scene that
    // follows is still a0's "First", not "Other".
    Levels().CompleteCurrent();
    WaitForLoad();
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_EQ(FindComponent<InGameControllerBase>()->GameState(), GameState::InGame);
}

TEST_F(LevelSequenceTest, TheGameStopsAfterTheErrorOfALevelSceneThatCannotBeLoaded) {
    StartGame();
    EXPECT_FALSE(Application::IsQuitting());
    // Replaced only after the start, so that the first level loads and the next one fails on a
    // component type that does not exist.
    WriteContent("scenes/Other.json", R"({"objects": [{"NoSuchComponent": {}}]})");
    FinishAndLoadNext();
    ASSERT_TRUE(StepUntil(Application::IsQuitting, 10));
    EXPECT_TRUE(Application::HasFailed());
    // The error names the file and the line, and must be logged once.
    EXPECT_EQ(ExpectError("scenes/Other.json:1"), 1);
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(LevelSequenceTest, ARestartResumesTheLevelReachedOrTheMap) {
    SetRemote("startFromMetaScene", 1);
    StartGame();
    // On a first start the switch has no effect: with no level completed, the game opens a0 and
    // not the map.
    EXPECT_EQ(Scenes::ActiveName(), "First");
    FinishAndLoadNext();
    WaitForLoad();
    EXPECT_EQ(Levels().Current()->Name(), "a1");
    // Two levels have been loaded since the start, but the event belongs to the launch and comes
    // once.
    EXPECT_EQ(AnalyticsEvents("application_loaded").size(), 1u);

    Restart();
    StartGame();
    EXPECT_EQ(Scenes::ActiveName(), "Map");

    // The stored progress is the same as before; the switch alone decides between the map and a1.
    SetRemote("startFromMetaScene", 0);
    Restart();
    StartGame();
    EXPECT_EQ(Levels().Current()->Name(), "a1");
}

TEST_F(LevelSequenceTest, AnInterstitialComesBetweenLevelsButNotAtTheStartNorAfterTheRatingPopup) {
    SetRemote("interstitialsInfo", R"({"showOnLevelCompleted": true, "nextInterstitialAppear": 0})");
    Conditions().ratingAvailable = true;
    StartGame();

    // The rating popup takes the place of the ad after this level, so the load that follows its
    // dismissal needs no ad to be watched.
    FinishAndLoadNext();
    ASSERT_TRUE(FindObject("RatingPopup"));
    Press("Dismiss");
    Game::LevelsController().LoadNext();
    EXPECT_FALSE(Game::LoadingController().IsShowed()) << "an impatient tap must not start a second load";
    WaitForLoad();

    FinishAndLoadNext();
    ASSERT_TRUE(StepUntil(IsSheetOpen));
    EXPECT_TRUE(FindComponent<services::AdCard>());
    // Much longer than a load takes, so the unchanged scene shows that the ad is holding it back.
    StepSeconds(20);
    EXPECT_EQ(Scenes::ActiveName(), "Other") << "the load waits behind the ad";
    WatchAd();
    WaitForLoad();
    EXPECT_EQ(Scenes::ActiveName(), "Map");
}

TEST_F(LevelSequenceTest, ReloadingALevelRaisesNoEventsAndShowsNoBanner) {
    PlayLevel("a0");
    const Ref<InGameControllerBase> before = FindComponent<InGameControllerBase>();
    const Trackable listener;
    // The callback fails the test by being called at all.
    Levels().OnChange.Subscribe(&listener, [] { ADD_FAILURE(); });
    Levels().RestartLevel();
    WaitForLoad();
    // The reference turns empty once its object is destroyed, which proves that the scene was
    // really built anew although its name is the same.
    EXPECT_FALSE(before);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_EQ(FindObject("Percent")->GetComponent<Label>()->Text(), "100%");
    EXPECT_FALSE(FindComponent<services::Banner>());
}

}  // namespace
}  // namespace game

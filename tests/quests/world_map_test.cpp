/*
 * Exercises the world map: the reveal of a finished level's building, the button to the next
 * level, the money a biome earns over time, and moving the camera by touch. A test opens the map
 * at a level index, which decides what is built, and SetWaited shifts the wall clock so that
 * income grows without real waiting. Rates and limits are replaced through remote data before the
 * map is opened. The income records are also checked on their own, with the alert time that is
 * worked out from them.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/world_label.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/utilities/camera_extensions.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/panels/ui_extensions.h"
#include "quests/world_map/income/map_biom_income_controller.h"
#include "quests/world_map/world_map_building.h"
#include "support/game/game_test.h"

namespace game {
namespace {

// The shipped level list begins Meadow1, Meadow2, Race1, Meadow3, Map1, Canyon1.
constexpr int kFirstMapEntry = 4;

class WorldMapTest : public GameTest {
protected:
    /// Opens the map as the level screen's button does, with the player at that level index.
    void OpenMap(int levelIndex) {
        StartServices();
        Game::PlayerData().SetCurrentLevelIndex(levelIndex);
        Game::LevelsController().LoadMapMeta();
        WaitForLoad();
    }
    /// The same, without the reveal, after the meadow has earned for that long.
    void OpenMapAfter(int levelIndex, double seconds) {
        // The first opening uses up the reveal and puts the meadow in the scene, which SetWaited
        // needs; the second shows the map with the waited time counted.
        OpenMap(levelIndex);
        SetWaited(seconds);
        OpenMap(levelIndex);
        StepSeconds(1);
    }
    static void SetWaited(double seconds) {
        // The reset must come before the clock moves: it makes the present the start of the wait.
        // It also drops income left unclaimed by an earlier opening.
        Meadow().ResetGetTime();
        WallClock::Set(WallClock::Now().AddSeconds(seconds));
    }

    static MapBiomIncomeController& Meadow() { return *FindObject("Meadow")->GetComponent<MapBiomIncomeController>(); }
    static int Money() { return Game::PlayerMoneyController().MoneyCount(); }
    static Vec3 CameraPosition() { return FindObject("MapCamera")->Position(); }
    static Ref<WorldMapBuilding> BuildingOf(std::string_view level) {
        // Buildings of levels not reached yet are inactive, so they are searched as well.
        for (const auto& building : FindComponents<WorldMapBuilding>(Inactive::Include)) {
            if (building->LevelInfo()->Name() == level) return building;
        }
        return nullptr;
    }
    static bool LooksAt(Vec3 point) {
        // Compares the camera with the position it would take to look at the point, so a camera
        // still on its way does not count.
        return Distance(CameraExtensions::GetReposCameraPosition(FindObject("MapCamera"), point), CameraPosition()) <
               0.01f;
    }
};

TEST_F(WorldMapTest, TheNewestBuildingIsRevealedOnce) {
    OpenMap(2);
    EXPECT_TRUE(BuildingOf("Meadow1")->IsActive());
    EXPECT_FALSE(BuildingOf("Meadow3")->IsActive());
    const Ref<SceneObject> items = BuildingOf("Meadow2")->Object().FindChild("Items");
    EXPECT_GT(items->Children().size(), 100);
    // The items exist from the start of the reveal and grow from nothing to full size.
    EXPECT_EQ(items->LocalScale(), kZero);

    // The drag falls within the reveal, so it must not shift the camera.
    Drag({200, 500}, {300, 700});
    Lift();
    StepSeconds(2);
    EXPECT_EQ(items->LocalScale(), kOne);
    EXPECT_TRUE(LooksAt(BuildingOf("Meadow2")->MiddlePosition())) << "the controls are off";
    EXPECT_FALSE(FindButton("LoadNextLevel"));

    StepSeconds(3);
    EXPECT_TRUE(LooksAt(BuildingOf("Meadow3")->MiddlePosition()));
    EXPECT_TRUE(FindButton("LoadNextLevel"));

    // A second opening at the same index goes to the next building at once: 0.6 s would be too
    // short for the reveal above, which lasted more than 2 s.
    OpenMap(2);
    StepSeconds(0.6f);
    EXPECT_TRUE(LooksAt(BuildingOf("Meadow3")->MiddlePosition()));
    EXPECT_TRUE(FindButton("LoadNextLevel"));
}

TEST_F(WorldMapTest, TheBuildButtonCompletesOnlyAMapEntry) {
    OpenMapAfter(2, 0);
    Press("LoadNextLevel");
    WaitForLoad();
    EXPECT_EQ(Scenes::ActiveName(), "Race1");
    // Index 2 is a level to be played, so loading it does not count as finishing it.
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 2);

    PlayLevel("Map1");
    StepSeconds(5);
    Press("LoadNextLevel");
    // For a map entry the press itself is the completion, so the index goes from 4 to 5.
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), kFirstMapEntry + 1);
}

TEST_F(WorldMapTest, ALockedBiomeNamesItsFirstLevel) {
    OpenMap(kFirstMapEntry);
    EXPECT_FALSE(FindObject("Canyon")->FindChild("Clouds")->IsActive());
    const Ref<SceneObject> label = FindObject("Frost")->FindChild("Clouds/Opens");
    EXPECT_TRUE(label->IsActive());
    EXPECT_THAT(label->GetComponent<WorldLabel>()->Text(), ::testing::EndsWith(" 9"));
}

TEST_F(WorldMapTest, IncomeCountsWholeTicksUpToTheCap) {
    struct Case {
        const char* rates;
        int buildings;
        double waited;
        int amount, triple, most;
    };
    // By default a building earns 0.05 a second, in ticks of 10 s, for at most 1800 s, which caps
    // it at 90. 255 s hold 25 ticks: 12.5, rounded up to 13. Tripling comes before rounding, so
    // 37.5 gives 38 and not 39. With two rates the third building repeats the last: 0.1 + 0.2 +
    // 0.2 is 0.5 a second, or 50 in 100 s. A tick of 0 leaves the time uncut: 1.25 becomes 2. A
    // negative wait earns nothing, and a huge rate stops at INT32_MAX.
    for (const Case& c : {
             Case{"", 1, 9, 0, 0, 90},
             Case{"", 1, 25, 1, 3, 90},
             Case{"", 1, 255, 13, 38, 90},
             Case{"", 1, 1e6, 90, 270, 90},
             Case{"", 1, -500, 0, 0, 90},
             Case{"", 2, 95, 9, 27, 180},
             Case{R"({"buildings_money_per_second": [0.1, 0.2]})", 3, 105, 50, 150, 900},
             Case{R"({"money_tik_seconds": 0})", 1, 25, 2, 4, 90},
             Case{R"({"money_max_time": 0})", 1, 25, 0, 0, 0},
             Case{R"({"money_per_second": 1e30})", 1, 25, INT32_MAX, INT32_MAX, INT32_MAX},
         }) {
        SCOPED_TRACE(fmt::format("{} buildings, {} s, {}", c.buildings, c.waited, c.rates));
        Restart();
        SetRemote("map_meta_data", c.rates);
        // Index 3 would only add Race1, which is no building of the meadow, so three buildings
        // need index 4.
        OpenMap(c.buildings == 3 ? kFirstMapEntry : c.buildings);
        SetWaited(c.waited);
        EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), c.amount);
        EXPECT_EQ(Meadow().CurrentMoneyForAdd(3), c.triple);
        EXPECT_EQ(Meadow().MaxMoney(), c.most);
        // This has to hold for a cap of 0 too, where dividing the amount by the cap would give no
        // number.
        EXPECT_THAT(Meadow().CurrentProgress(), ::testing::AllOf(::testing::Ge(0), ::testing::Le(1)));
    }
}

TEST_F(WorldMapTest, ABiomesButtonShowsAndPaysItsIncome) {
    OpenMapAfter(1, 152);
    EXPECT_FALSE(FindObject("ClaimWindow"));
    const Ref<SceneObject> button = FindObject("IncomeButton");
    // 152 s are 15 ticks, or 7.5, shown as 8; 0.05 a second is 3 a minute.
    EXPECT_EQ(button->FindNearest("Value")->GetComponent<Label>()->Text(), "8/90");
    EXPECT_EQ(button->FindNearest("Rate")->GetComponent<Label>()->Text(), "3/min");

    Press("IncomeButton");
    // The second press finds nothing left to pay.
    Press("IncomeButton");
    EXPECT_EQ(Money(), 8);
}

TEST_F(WorldMapTest, WaitingIncomeDrawsTheCameraAndAFingerUntilAButtonIsOncePressed) {
    SetRemote("map_meta_data", R"({"show_popup_edge": 1})");
    OpenMapAfter(1, 200);
    EXPECT_TRUE(LooksAt(Meadow().ButtonTarget().Position()));
    EXPECT_TRUE(FindObject("IncomeButton")->FindChild("Finger"));
    Press("IncomeButton");

    // The same income is waiting again, but one press has been enough to retire the finger.
    OpenMapAfter(1, 200);
    EXPECT_FALSE(FindObject("IncomeButton")->FindChild("Finger"));
}

TEST_F(WorldMapTest, TheWindowOpensWhenDueAndTriplesForAWatchedAdOrATicket) {
    OpenMapAfter(1, 251);
    Press("ClaimWithAds");
    SkipAd();
    Conditions().adsFail = true;
    OpenMapAfter(1, 251);
    Press("ClaimWithAds");
    Conditions().adsFail = false;
    // Neither the skipped ad nor the failed one has paid anything, not even the plain amount.
    EXPECT_EQ(Money(), 0);

    OpenMapAfter(1, 1800);
    Press("ClaimWithAds");
    WatchAd();
    // 1800 s reach the cap of 90, and the watched ad triples it.
    EXPECT_EQ(Money(), 270);

    Conditions().adsAvailable = false;
    OpenMapAfter(1, 251);
    EXPECT_FALSE(FindButton("ClaimWithAds"));
    Press("ClaimMoney");
    // 251 s are 25 ticks, so the plain claim pays 12.5 rounded up to 13.
    EXPECT_EQ(Money(), 270 + 13);

    // Ads are still unavailable here: the ticket brings the tripling button back, pays 38 without
    // an ad and is used up.
    Game::RewardedTicketsController().SetTicketsCount(1);
    OpenMapAfter(1, 251);
    Press("ClaimWithAds");
    EXPECT_EQ(Money(), 270 + 13 + 38);
    EXPECT_EQ(Game::RewardedTicketsController().TicketsCount(), 0);
}

TEST_F(WorldMapTest, RecordsAreStoredAndTimeTheAlert) {
    MapBiomIncomeData& data = Game::MapBiomIncomeData();
    const DateTime now(638'000'000'000'000'000, DateTime::Kind::Local);
    WallClock::Set(now);
    // Without a record there is nothing to announce, so the alert lies centuries ahead.
    EXPECT_GT(data.GetTimeOfNextAlert().SecondsSince(now), 1e10);

    data.Set({"Meadow", 0, now.AddSeconds(-1000)});
    // Counted from 1000 s ago the alert would already be past, so it is put 180 s from now.
    EXPECT_NEAR(data.GetTimeOfNextAlert().SecondsSince(now), 180, 0.01);
    // This replaces the first record, so the stored text holds a single biome. 100 of the 180 s
    // have gone by, which leaves 80.
    data.Set({"Meadow", 2, now.AddSeconds(-100)});
    EXPECT_EQ(Prefs::GetString("PP_bin"),
              R"({"BiomDatas":[{"Name":"Meadow","ActiveBuildings":2,"LastGetTime":-8585372037854775808}]})");
    // A new object has to read the record back from the stored text.
    EXPECT_NEAR(MapBiomIncomeData().GetTimeOfNextAlert().SecondsSince(now), 80, 0.01);

    Prefs::SetString("PP_bin", "{damaged");
    // Text that cannot be read leaves an empty record and an error that names the key.
    EXPECT_EQ(MapBiomIncomeData().Get("Meadow").ActiveBuildings, 0);
    ExpectError("PP_bin");
}

TEST_F(WorldMapTest, TheGroundFollowsAFingerAndTheCameraSpringsBack) {
    OpenMapAfter(1, 0);
    const Vec2 from = Screen::Size() * Vec2(0.5f, 0.8f);
    const Vec2 to = Screen::Size() * Vec2(0.4f, 0.6f);
    // The point of the ground under the finger, which must lie under the finger's new place after
    // the drag.
    const Vec3 ground = *UIExtensions::ScreenPointToWorldPlane(from, kZero);
    Drag(from, to);
    EXPECT_LT(Distance(*UIExtensions::ScreenPointToWorldPlane(to, kZero), ground), 0.05f);
    const Vec3 released = CameraPosition();
    Lift();
    StepSeconds(2);
    EXPECT_GT(CameraPosition().z, released.z + 1) << "it glides on";

    constexpr float kRightEdge = 12;
    for (int i = 0; i < 3; ++i) {
        Drag(Screen::Size() * Vec2(0.95f, 0.7f), Screen::Size() * Vec2(0.05f, 0.7f));
        // The last finger stays down, because the camera is past the edge only while it is held;
        // lifting it lets the camera spring back to 12.
        if (i < 2) Lift();
    }
    EXPECT_THAT(CameraPosition().x, ::testing::AllOf(::testing::Gt(kRightEdge), ::testing::Lt(kRightEdge + 5)));
    Lift();
    StepSeconds(2);
    EXPECT_NEAR(CameraPosition().x, kRightEdge, 0.05f);
}

TEST_F(WorldMapTest, APinchStopsAtTheLowestAndHighestHeights) {
    OpenMapAfter(1, 0);
    const Vec2 anchor = Screen::Size() * Vec2(0.1f, 0.3f);
    const Vec2 far = Screen::Size() * Vec2(0.9f, 0.85f);
    Input::PressFinger(1, anchor);
    // Finger 1 stays down throughout while Drag moves another. The two start close together and
    // spread, which lowers the camera to 18; closing them again raises it to 56.
    Drag(anchor + Vec2(10), far);
    EXPECT_NEAR(CameraPosition().y, 18, 0.01f);
    Lift();
    Drag(far, anchor + Vec2(10));
    EXPECT_NEAR(CameraPosition().y, 56, 0.01f);
    Lift();

    // The camera is at its highest now, so the spread that follows would lower it if it still
    // counted as a pinch.
    Input::PressFinger(2, far);
    Drag(anchor + Vec2(10), far);
    EXPECT_NEAR(CameraPosition().y, 56, 0.01f) << "three fingers are no pinch";
}

}  // namespace
}  // namespace game

/*
 * Checks the timing and ownership rules of fading panels: a plain panel, a hider with several
 * holders, the fader with its callbacks, and the ad notices it opens. Times are stepped to just
 * before and just after a fade should end, so changing a duration means changing the waits here.
 * The last test checks layout against the safe area.
 */
#include "engine/core/screen.h"
#include "engine/ui/ui_rect.h"
#include "foundation/game.h"
#include "interface/ads/ads_fade_panels.h"
#include "interface/panels/canvas_group_panel.h"
#include "interface/panels/fade_ui.h"
#include "interface/panels/panel_hider.h"
#include "support/game/game_test.h"

namespace game {
namespace {

class PanelsTest : public GameTest {
protected:
    /// The name of the notice that `ShowAds` opens; empty for the plain fade.
    std::string NoticeShown() {
        Game::FadeUI().ShowAds(nullptr, 0, 0);
        const auto notice = FindComponent<AdsFadePanelBase>();
        return notice ? notice->Object().Name() : "";
    }

    Trackable first;
    Trackable second;
};

TEST_F(PanelsTest, APanelFadesFromWhereItStandsWhateverTheTimeScale) {
    const auto panel = Spawn<CanvasGroupPanel>(R"({"CanvasGroup": {"alpha": 0.4}, "CanvasGroupPanel": {}})");
    const auto group = panel->GetComponent<CanvasGroup>();
    Time::SetScale(0);
    panel->Show();
    // From alpha 0.4 the remaining 0.6 fits 0.3 seconds of a half-second fade: not done at 0.25,
    // done at 0.35.
    StepSeconds(0.25f);
    EXPECT_LT(group->Alpha(), 1);
    StepSeconds(0.1f);
    EXPECT_EQ(group->Alpha(), 1);

    panel->Hide();
    StepSeconds(0.4f);
    // Shown again in mid-fade, the panel must not be deactivated by the hide that was interrupted.
    panel->Show();
    StepSeconds(1);
    EXPECT_TRUE(panel->Object().IsActive());
    panel->Hide();
    StepSeconds(0.55f);
    EXPECT_FALSE(panel->Object().IsActive());
}

TEST_F(PanelsTest, AHiderShowsOnlyWhenEveryHolderHasLetGo) {
    const auto hider = Spawn<PanelHider>(R"({"CanvasGroup": {}, "PanelHider": {"startFromHiden": false}})");
    const auto group = hider->GetComponent<CanvasGroup>();
    hider->Hide(&first, true);
    EXPECT_EQ(group->Alpha(), 0);
    // A holder counts once however often it hides, so one Show releases the first; the second
    // still keeps the panel hidden.
    hider->Hide(&first, true);
    hider->Hide(&second, false);
    hider->Show(&first, true);
    StepSeconds(1);
    EXPECT_EQ(group->Alpha(), 0);

    hider->Show(&second, false);
    StepSeconds(0.25f);
    EXPECT_NEAR(group->Alpha(), 0.5, 0.05);
    EXPECT_FALSE(group->Interactable());
    StepSeconds(0.3f);
    EXPECT_TRUE(hider->IsFullShowed() && group->Interactable());

    // On an inactive object the alpha must drop at once, even though this Hide does not ask to be
    // instant.
    hider->Object().SetActive(false);
    hider->Hide(&first, false);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(PanelsTest, TheFaderCallsBackAfterItsFadeAndItsWait) {
    FadeUI& fader = Game::FadeUI();
    int calls = 0;
    const Callback<> count{&first, [&] { ++calls; }};
    fader.Hide(count, 1, 1);
    EXPECT_EQ(calls, 1) << "an inactive fader answers at once";

    fader.Show(count, 0.2f, 0.5f, true);
    // Fade and wait add up to 0.7 seconds: nothing at 0.65, the call by 0.8.
    StepSeconds(0.65f);
    EXPECT_EQ(calls, 1);
    StepSeconds(0.15f);
    EXPECT_EQ(calls, 2);
    fader.Hide(count, 0.1f, 0.5f);
    StepSeconds(0.7f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(fader.Object().IsActive());
}

TEST_F(PanelsTest, AFadeThatIsCutShortStillCallsBackOnceAndNoneOutlastsItsScene) {
    FadeUI& fader = Game::FadeUI();
    int calls = 0;
    const Callback<> count{&first, [&] { ++calls; }};
    // Deactivate cuts the first fade short and a new Show the second; each still calls back once,
    // so the count is 2.
    fader.Show(count, 0, 1, false);
    fader.Deactivate();
    fader.Show(count, 0, 1, false);
    fader.Show(nullptr, 0, 1, true);
    StepSeconds(2);
    EXPECT_EQ(calls, 2);
    PlayScene("{}");
    EXPECT_FALSE(fader.Object().IsActive());
}

TEST_F(PanelsTest, TheSettingsChooseTheFirstAndTheLaterNotices) {
    // Settings, first notice, later notice. Type 0 is the big one and 1 the small; 5 falls back to
    // the small one the first time and to none later, and -1 gives none.
    const std::array<const char*, 3> cases[] = {
        {R"({"adsWindowType": 0, "nextAdsType": 1})", "BigNotice", "SmallNotice"},
        {R"({"adsWindowType": 5, "nextAdsType": 5})", "SmallNotice", ""},
        {R"({"adsWindowType": 1, "nextAdsType": -1})", "SmallNotice", ""},
        {R"({"adsWindowType": -1, "nextAdsType": 0})", "", ""},
        {R"({"showAdsFade": false})", "", ""},
    };
    for (const auto& [settings, firstNotice, laterNotice] : cases) {
        SetRemote("adsFadeInfo", settings);
        // The restart makes the next notice a first one again.
        Restart();
        StartServices();
        EXPECT_EQ(NoticeShown(), firstNotice) << settings;
        EXPECT_EQ(NoticeShown(), laterNotice) << settings;
    }
}

TEST_F(PanelsTest, ControlsKeepInsideTheSafeAreaAndAShadeDoesNot) {
    Screen::SetSize({540, 960});
    Spawn(
        R"({"template": "UI/Canvas", "name": "Root", "overrides": {"Safe": {"children": [{"template": "UI/Dim"}]}}})");
    const auto boxOf = [](const char* path) { return UiRect::Of(*FindObject("Root")->FindChild(path)).ScreenRect(); };
    for (const Rect& safe : {Rect{{20, 50}, {540, 900}}, Rect{{0, 100}, {500, 960}}}) {
        Screen::SetSafeArea(safe);
        Step(2);
        EXPECT_EQ(boxOf("Safe"), safe);
        EXPECT_EQ(boxOf("Safe/Dim"), (Rect{{0, 0}, {540, 960}}));
    }
}

}  // namespace

}  // namespace game

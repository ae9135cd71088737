/*
 * Checks small display components: localized labels, timed sequences that hide a panel, combined
 * meshes, and components that are switched off and on again. Apart from the label test, the tests
 * load the scene "SmallVisuals", so the expected times, positions and values rest on its content.
 * Hiding is observed through the panel's hide tokens, which follow the clips of the player's
 * tracks as time is stepped.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/visuals/panel_hider_track.h"
#include "foundation/visuals/sequence_markers.h"
#include "interface/panels/panel_hider.h"
#include "support/game/game_test.h"

namespace game {

namespace {

using SmallVisualsTest = GameTest;

TEST_F(SmallVisualsTest, ALabelGetsItsTextOnceTheServicesAreReady) {
    const auto label = Spawn<Label>(R"({"Label": {}, "LocalizeText": {"key": "COLLECT"}})");
    EXPECT_EQ(label->Text(), "");
    StartServices();
    Step();
    EXPECT_EQ(label->Text(), "Collect");
}

TEST_F(SmallVisualsTest, ASequenceJumpsToItsMarkersAndHidesAPanelUntilEveryClipHasEnded) {
    LoadScene("SmallVisuals");
    const auto player = FindComponent<SequencePlayer>();
    const auto panel = player->GetComponent<PanelHider>();
    player->Play();
    // By 3 s the first clip is over, but another runs up to 4 s, so the panel is still hidden. At
    // 5 s nothing hides it, and with no later marker the third jump stays there.
    for (const auto& [time, hidden] : {std::pair(3, true), {5, false}, {5, false}}) {
        SequenceExtensions::GoToNextContinueMarker(player);
        EXPECT_EQ(player->Time(), time);
        EXPECT_EQ(panel->HasHideTokens(), hidden) << time;
    }
    SequenceExtensions::GoToTimeMarker(player, Assets::Load<TimeMarkerAsset>("Encore"));
    EXPECT_TRUE(player->IsPlaying() && panel->HasHideTokens());
    // Destroying the player in the middle of a clip must also give the token back, or the panel
    // would stay hidden for good.
    Destroy(player);
    Step();
    EXPECT_FALSE(panel->HasHideTokens());
}

TEST_F(SmallVisualsTest, ATrackBoundToAnotherPanelShowsTheOldOneAgain) {
    LoadScene("SmallVisuals");
    const auto player = FindComponent<SequencePlayer>();
    const auto first = player->GetComponent<PanelHider>();
    const auto second = Spawn<PanelHider>(R"({"CanvasGroup": {}, "PanelHider": {}})");
    auto& track = dynamic_cast<PanelHiderTrack&>(*player->Tracks().front());  // Its first clip plays up to 2 s.
    player->Play();
    StepSeconds(0.5f);
    ASSERT_TRUE(first->HasHideTokens());

    // A new binding takes effect with the next step, whereas Pause and Play below act at once.
    track.SetPanel(second);
    Step();
    EXPECT_FALSE(first->HasHideTokens());
    EXPECT_TRUE(second->HasHideTokens());
    track.SetPanel(nullptr);
    Step();
    EXPECT_FALSE(second->HasHideTokens());
    track.SetPanel(second);
    Step();
    EXPECT_TRUE(second->HasHideTokens());
    player->Pause();
    EXPECT_FALSE(second->HasHideTokens());
    player->Play();
    EXPECT_TRUE(second->HasHideTokens());

    // The steps so far add up to just over 2 s, which ends this track's clip.
    StepSeconds(1.5f);
    EXPECT_FALSE(second->HasHideTokens());
    EXPECT_TRUE(first->HasHideTokens()) << "by the other track, up to 4 s";
}

TEST_F(SmallVisualsTest, CombinedModelsStayWhereTheyWere) {
    LoadScene("SmallVisuals");
    SceneObject& root = *FindObject("Blocks");
    // One renderer for the whole tree shows that the models were merged. The world bounds then
    // show that merging did not shift them.
    ASSERT_EQ(root.GetComponentsInChildren<MeshRenderer>().size(), 1u);
    const Bounds bounds = root.GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(bounds.min.x, 7.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 14.5f, 1e-4f);
}

TEST_F(SmallVisualsTest, EnablingAgainRestoresParametersAndRestartsScrolling) {
    LoadScene("SmallVisuals");
    SceneObject& runner = *FindObject("Runner");
    runner.GetComponent<Animator>()->SetFloat("Speed", 1);
    StepSeconds(1);
    // The second of scrolling before this must not count: the offset expected below comes from the
    // 30 frames after it alone.
    runner.SetActive(false);
    runner.SetActive(true);
    Step(30);
    EXPECT_EQ(runner.GetComponent<Animator>()->GetFloat("Speed"), 4);
    EXPECT_NEAR(runner.GetComponent<TextureImage>()->UvOffset().x, 0.5f, 1e-3f);
}

}  // namespace

}  // namespace game

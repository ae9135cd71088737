#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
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
    for (const auto& [time, hidden] : {std::pair(3, true), {5, false}, {5, false}}) {
        SequenceExtensions::GoToNextContinueMarker(player);
        EXPECT_EQ(player->Time(), time);
        EXPECT_EQ(panel->HasHideTokens(), hidden) << time;
    }
    SequenceExtensions::GoToTimeMarker(player, Assets::Load<TimeMarkerAsset>("Encore"));
    EXPECT_TRUE(player->IsPlaying() && panel->HasHideTokens());
    Destroy(player);
    Step();
    EXPECT_FALSE(panel->HasHideTokens());
}

TEST_F(SmallVisualsTest, CombinedModelsStayWhereTheyWere) {
    LoadScene("SmallVisuals");
    SceneObject& root = *FindObject("Blocks");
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
    runner.SetActive(false);
    runner.SetActive(true);
    Step(30);
    EXPECT_EQ(runner.GetComponent<Animator>()->GetFloat("Speed"), 4);
    EXPECT_NEAR(runner.GetComponent<TextureImage>()->UvOffset().x, 0.5f, 1e-3f);
}

}  // namespace

}  // namespace game

#include "engine/render/mesh_renderer.h"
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
    WriteContent("assets/Encore.json", R"({"type": "TimeMarkerAsset"})");
    const auto player = Spawn<SequencePlayer>(R"({"CanvasGroup": {}, "PanelHider": {}, "SequencePlayer": {
        "clip": {"length": 10},
        "markers": [{"type": "ContinueMarker", "time": 5}, {"type": "ContinueMarker", "time": 3},
                    {"type": "TimeMarker", "time": 8, "MarkerAsset": "Encore"}],
        "tracks": [{"type": "PanelHiderTrack", "panel": ".", "clips": [{"end": 2}, {"start": 7}]},
                   {"type": "PanelHiderTrack", "panel": ".", "clips": [{"start": 1, "end": 4}]}]}})");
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
    SceneObject& root = Spawn(R"({"position": [10, 0, 0], "MeshCombiner": {}, "children": [
        {"position": [-2, 0, 0], "MeshRenderer": {"model": "Cube"}}, {"position": [4, 0, 0], "MeshRenderer": {"model": "Cube"}}]})");
    Step();
    ASSERT_EQ(root.GetComponentsInChildren<MeshRenderer>().size(), 1u);
    const Bounds bounds = root.GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(bounds.min.x, 7.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 14.5f, 1e-4f);
}

}  // namespace

}  // namespace game

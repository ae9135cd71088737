/*
 * Checks decoration by spawning it from scene text and reading the result: the sway of a material,
 * the tiles that two generators lay, and the batches that the renderer builds for the cube cloud.
 * The expected places and counts follow from the grid sizes in the scene text.
 */
#include "engine/render/frame/frame.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "support/game/game_test.h"
#include "world/environment/generic_cube_visual_helper.h"

namespace game {
namespace {

using DecorationTest = GameTest;

TEST_F(DecorationTest, PlantsSwayOnlyWhenTheirOwnSwitchIsOn) {
    SetRemote("abInfo", R"({"useGrass": true})");
    StartServices();
    const auto swayOf = [&](std::string_view controller, std::string_view material) {
        return Spawn<MeshRenderer>(
                   fmt::format(R"({{"MeshRenderer": {{"model": "Cube", "materials": ["Materials/{}"]}}, "{}": {{}}}})",
                               material, controller))
            ->Material()
            ->sway;
    };
    // With useGrass alone switched on, the grass controller moves the grass material but not the
    // leaves one, and the leaves controller leaves its own material still.
    EXPECT_GT(swayOf("GrassController", "Grass"), 0);
    EXPECT_EQ(swayOf("GrassController", "Leaves"), 0);
    EXPECT_EQ(swayOf("LeavesController", "Leaves"), 0);
}

TEST_F(DecorationTest, APictureBecomesAFloorOfTheClosestTiles) {
    WriteContent("textures/plan.json", R"({"legend": {"r": "#c03020", "b": "#2030ff"}, "rows": ["bb", "br"]})");
    Spawn(R"({"position": [10, 1, 0], "TileSetColorGeneration": {"images": ["plan"], "tileSize": [2, 3], "objects": [
        {"ObjectForColoring": {"tag": "Blue"}, "Color": "#0000ff"}, {"ObjectForColoring": {"tag": "Red"}, "Color": "#ff0000"},
        {"ObjectForColoring": {"tag": "Also red"}, "Color": "#ff0000"}]}})");

    EXPECT_EQ(FindObjectsWithTag("Blue").size(), 3u);
    const std::vector<Ref<SceneObject>> red = FindObjectsWithTag("Red");
    // Two tiles are equally close to the picture's red; the one listed first wins, so a single
    // "Red" is found.
    ASSERT_EQ(red.size(), 1u);
    // Half the grid is subtracted: the red cell is column 1 of 2 and row 0 counted from the
    // bottom, so x is 10 + (1 - 1) * 2 and z is (0 - 1) * 3.
    EXPECT_EQ(red[0]->Position(), Vec3(10, 1, -3));
    EXPECT_FALSE(red[0]->Parent());
}

TEST_F(DecorationTest, RandomTilesLieOnTheWorldsGridButTurnWithTheirParent) {
    const SceneObject& floor = Spawn(R"({"position": [0, 0, 5], "rotation": [0, 90, 0], "TileSetRandomGeneration": {
        "tileTemplates": [{"tag": "A"}, {"tag": "B"}], "tileSize": [2, 1], "collums": 4, "rows": 6}})");

    ASSERT_EQ(floor.Children().size(), 24u);
    // x is -(4 / 2) * 2 and z is 5 - (6 / 2) * 1: the parent's quarter turn doesn't move the tile,
    // though it turns its forward to the right.
    EXPECT_LT(Distance(floor.Children().front()->Position(), Vec3(-4, 0, 2)), 1e-4f);
    EXPECT_LT(Angle(floor.Children().front()->Forward(), kRight), 0.1f);
    EXPECT_THAT(FindObjectsWithTag("A").size(), testing::AllOf(testing::Gt(0u), testing::Lt(24u)));
}

TEST_F(DecorationTest, TheCubeCloudDrawsTenOutwardFacingCubesOfEachQuarter) {
    Spawn(R"({"position": [0, 0, -40], "Camera": {}})");
    Spawn(R"({"GenericCubeVisualController": {}})");
    const std::span<const MeshBatch> batches = Rendering().BuildFrame().pictures.at(0).opaque.Batches();
    ASSERT_EQ(batches.size(), 4u);
    for (const MeshBatch& batch : batches) EXPECT_EQ(batch.instances.size(), 10u);

    const MeshData& cube = batches.back().key.mesh->Data();
    for (size_t i = 0; i < cube.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return cube.vertices[cube.indices[i + k]]; };
        // A triangle that halves a unit face has a cross product of length 1, so equality with the
        // normal checks the winding too.
        EXPECT_EQ(Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position),
                  corner(0).normal);
    }
    const MeshData whole = GenericCubeVisualHelper::GenerateCubeMesh(Vec2(1), Vec2(0));
    EXPECT_EQ(GenericCubeVisualHelper::CloneWithUvChanges(whole, Vec2(0.5f), Vec2(0.5f)).vertices, cube.vertices);
}

}  // namespace
}  // namespace game

/*
 * Tests the geometry and pictures that are built from JSON and SVG text. Shapes are judged by the
 * volume they enclose, terrain by its face count and solid boxes, and pictures by their size and
 * corner pixels. The last test loads content with mistakes in it and expects nothing back but an
 * error naming the file.
 */
#include "engine/render/model.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

using ModellingTest = RuntimeTest;

/// The volume that the triangles enclose. It is right only when they leave no gap and all face outward.
float VolumeOf(const MeshData& mesh) {
    // Moving a closed mesh leaves its volume alone. Without the shift, a face in a plane through
    // the origin would add nothing, and its absence would go unnoticed.
    const Vec3 offCentre(3, 5, 7);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + offCentre; };
        // The signed volume of the tetrahedron between the origin and the triangle. A triangle
        // wound the wrong way counts with the opposite sign and spoils the sum.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModellingTest, EveryShapeIsClosedAndFacesOutward) {
    struct Case {
        const char* json;
        float volume;
        // The ball is made of flat faces and merely comes near pi / 6, so its case allows 0.01.
        float tolerance = 0.001f;
    };
    // The bevel of 0.1 takes a prism of 0.1 * 0.1 / 2 = 0.005 off the 12 edges, over the 0.8
    // between corners, and leaves a sixth of each 0.1 corner cube. Mirroring in x and z makes 4
    // boxes, repeated twice makes 8. A four-sided cylinder is a square with diagonal 1, of area
    // 0.5. The negative size mirrors the cube, which would give -2 if its triangles were not
    // turned round. The voxels are 3 + 2 + 1.
    const Case cases[] = {
        {R"({"boxes": [{"size": [1, 2, 3], "rotation": [10, 20, 30]}]})", 6},
        {R"({"boxes": [{"bevel": 0.1}]})", 1 - 12 * 0.005f * 0.8f - 8 * 0.001f * 5 / 6},
        {R"({"boxes": [{"taper": [0, 0]}]})", 1.0f / 3},
        {R"({"boxes": [{"taper": [0, 1]}]})", 0.5f},
        {R"({"boxes": [{"at": [2, 0, 2], "mirror": "xz", "repeat": 2, "step": [0, 2, 0]}]})", 8},
        {R"({"boxes": [{"shape": "Cylinder", "sides": 4}]})", 0.5f},
        {R"({"boxes": [{"shape": "Ball", "sides": 32}]})", kPi / 6, 0.01f},
        {R"({"boxes": [{"model": "Cube", "size": [2, -1, 1]}]})", 2},
        {R"({"voxels": {"size": 1, "legend": {"a": "red", "b": "blue"}, "layers": [["aab", "a.b"], ["a"]]}})", 6},
    };
    for (const Case& each : cases) {
        const Model* model = Assets::FromText<Model>(each.json);
        EXPECT_NEAR(VolumeOf(model->Pieces().at(0).At(Detail::Full).Data()), each.volume, each.tolerance) << each.json;
    }
}

TEST_F(ModellingTest, PartsAreSplitBySlotAndClearnessAndCheaperFormsDropDetail) {
    const Model* model = Assets::FromText<Model>(R"({"bevel": 0.05, "boxes": [
        {"on": [0, 0, 0]}, {"size": 0.1, "at": [0, 2, 0], "slot": 1}, {"at": [3, 0.5, 0], "color": "#ffffff80"}]})");

    ASSERT_EQ(model->Pieces().size(), 3u);
    EXPECT_EQ(model->SlotCount(), 2);
    EXPECT_TRUE(model->Pieces()[2].translucent);
    // "on" gives the point under the box, so it starts at height 0, while "at" gives the centre:
    // the small box ends at 2 + 0.05 and the clear one at 3 + 0.5.
    EXPECT_EQ(model->Bounds().min, Vec3(-0.5f, 0, -0.5f));
    EXPECT_EQ(model->Bounds().max, Vec3(3.5f, 2.05f, 0.5f));
    const ModelPiece& box = model->Pieces()[0];
    // A bevelled box has 6 faces and 12 edges of two triangles and 8 corners of one: 12 + 24 + 8 =
    // 44. The plain form has just the 12 of its faces, and the shadow form shares its 8 corners.
    EXPECT_EQ(box.At(Detail::Full).Data().indices.size(), 44u * 3);
    EXPECT_EQ(box.At(Detail::Plain).Data().indices.size(), 12u * 3);
    EXPECT_EQ(box.At(Detail::Shadow).Data().vertices.size(), 8u);
    // The box of 0.1 has no shadow form at all, so code that draws one must accept an empty mesh.
    EXPECT_TRUE(model->Pieces()[1].At(Detail::Shadow).Data().indices.empty());
}

TEST_F(ModellingTest, TerrainMergesItsCellsAndDropsHiddenFaces) {
    const Ref<Terrain> flat = Spawn<Terrain>(R"({"Terrain": {"legend": {"#": {}}, "rows": ["####", "####", "####"]}})");
    // One merged top and four sides, at 6 indices a rectangle. The underside is left out.
    EXPECT_EQ(flat->Grid().BuildChunk(0, 0, 8).indices.size(), 5u * 6);
    ASSERT_EQ(flat->SolidBoxes().size(), 1u);

    // The last row lies at z = 0 and the row above it one cell further on. Cells are centred, so
    // the two # cells span x from -1 to 3. The ^ cell reaches height 1 and therefore stays a box
    // of its own, and ~ gives none.
    const Ref<Terrain> stepped = Spawn<Terrain>(R"({"Terrain": {"cell": 2, "base": -4, "legend": {
        "#": {}, "^": {"height": 1}, "~": {"solid": false}}, "rows": ["^ ~", "## "]}})");
    const std::vector<Bounds> boxes = stepped->SolidBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].min, Vec3(-1, -4, -1));
    EXPECT_EQ(boxes[0].max, Vec3(3, 0, 1));
    EXPECT_EQ(boxes[1].max, Vec3(1, 1, 3));
}

TEST_F(ModellingTest, PicturesKnowTheirSizeAndCountFromTheBottomLeft) {
    // stroke-width comes first on purpose of the check: the width must be read as 20, not 3.
    WriteContent("icons/flag.svg", R"(<svg stroke-width="3" width="20" height="10" data-slice="1 2 3 4">
        <rect width="10" height="5" fill="#ff0000"/></svg>)");
    WriteContent("textures/flag.json", R"({"legend": {"r": "#ff0000"}, "rows": ["r ", "  "]})");
    // Both files are called flag. The type asked for decides which of them is loaded.
    const Texture* drawn = Assets::Load<Sprite>("flag");
    EXPECT_EQ(drawn->Size(), Vec2(20, 10));
    EXPECT_EQ(drawn->Border(), (Border{1, 2, 3, 4}));
    const Texture* dotted = Assets::Load<Texture>("flag");
    EXPECT_EQ(dotted->Size(), Vec2(2, 2));

    for (const Texture* texture : {drawn, dotted}) {
        const Bitmap bitmap = texture->Rasterize(2);
        EXPECT_EQ(bitmap.width, 2 * texture->Size().x);
        // The sources count rows from the top, the bitmap from the bottom. The red upper left
        // corner is therefore found in the last row, and row 0 is clear.
        EXPECT_EQ(bitmap.At(0, bitmap.height - 1), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(bitmap.At(0, 0).a, 0);
    }
}

TEST_F(ModellingTest, BrokenContentNamesItsFile) {
    // The three mistakes differ: a voxel missing from its legend, a drawing without a size and a
    // terrain cell missing from its legend.
    WriteContent("models/Odd.json", R"({"voxels": {"legend": {}, "layers": [["?"]]}})");
    WriteContent("textures/sizeless.svg", "<svg/>");
    WriteContent("templates/Bog.json", R"({"Terrain": {"legend": {}, "rows": ["?"]}})");

    EXPECT_FALSE(Assets::Load<Model>("Odd"));
    ExpectError("models/Odd.json");
    EXPECT_FALSE(Assets::Load<Texture>("sizeless"));
    ExpectError("textures/sizeless.svg");
    EXPECT_FALSE(Instantiate("Bog"));
    ExpectError("templates/Bog.json");
}

}  // namespace
}  // namespace engine

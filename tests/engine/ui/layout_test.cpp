/*
 * Tests where the layout puts UI boxes and what the UI then draws. ShowCanvas sets the screen and
 * spawns a canvas around the given children, and Edges turns a box into text that can be compared.
 * The canvas is laid out in units of a 1080 x 1920 screen, so sizes in the JSON are scaled before
 * they appear as pixels. Asking for a box right after a spawn must already give its place, without
 * a frame in between.
 */
#include "engine/core/screen.h"
#include "engine/scene/lookup.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

class LayoutTest : public RuntimeTest {
protected:
    // The doubled braces are how fmt writes a single one. The screen is set first, so the canvas
    // never sees another size.
    void ShowCanvas(std::string_view children, Vec2 screen = {1080, 1920}) {
        Screen::SetSize(screen);
        Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    }
    // Finds inactive objects as well, since their boxes can be asked for too.
    static UiRect& RectOf(std::string_view name) { return UiRect::Of(*FindObject(name, Inactive::Include)); }
    /// Left, bottom, right and top, in whole pixels.
    static std::string Edges(std::string_view name) {
        const Rect box = RectOf(name).ScreenRect();
        return fmt::format("{} {} {} {}", RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x),
                           RoundToInt(box.max.y));
    }
};

TEST_F(LayoutTest, AnchorsHoldOnEveryScreenAndBeforeTheFirstFrame) {
    ShowCanvas(R"({"name": "Corner", "UiRect": {"anchor": "TopRight", "size": [200, 100], "margin": 20}},
                  {"name": "Strip", "active": false, "UiRect": {"anchor": "Bottom", "size": [0, 60], "margin": [10, 0, 30, 0], "at": [0, 40]}})",
               {540, 960});
    // Half the reference size, so everything is halved: the right edge is 540 - 10 and the top 960
    // - 10, with a box of 100 x 50.
    EXPECT_EQ(Edges("Corner"), "430 900 530 950");
    EXPECT_EQ(RectOf("Corner").Object().Position(), Vec3(480, 925, 0));
    // A width of 0 stretches between the margins, from 10 / 2 to 540 - 30 / 2. The height runs
    // from 40 / 2 up by 30.
    EXPECT_EQ(Edges("Strip"), "5 20 525 50");

    Screen::SetSize({1080, 2400});
    Step();
    EXPECT_EQ(Edges("Corner"), "860 2280 1060 2380");
    Screen::SetSize({1440, 960});
    Step();
    // The smaller ratio counts: 1440 / 1080 is above 1, but 960 / 1920 gives 0.5.
    EXPECT_EQ(Edges("Corner"), "1330 900 1430 950");
}

TEST_F(LayoutTest, MovingTheObjectBecomesItsAnchoredPosition) {
    ShowCanvas(R"({"name": "Box", "UiRect": {"anchor": "TopLeft", "size": 100}})");
    RectOf("Box").Object().SetPosition({250, 1770, 0});
    Step(2);
    // The centre at (250, 1770) puts the top left corner at (200, 1820), which is 100 below the
    // top. From here on the box hangs from that corner, so a taller screen takes it along.
    EXPECT_EQ(RectOf("Box").AnchoredPosition(), Vec2(200, -100));

    Screen::SetSize({1080, 2400});
    Step();
    EXPECT_EQ(Edges("Box"), "200 2200 300 2300");
    RectOf("Box").SetAnchoredPosition({10, 0});
    // Setting the position shows at once, without a step.
    EXPECT_EQ(Edges("Box"), "10 2300 110 2400");
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsWrap) {
    ShowCanvas(
        R"({"UiRect": {"anchor": "BottomLeft", "size": [540, 100]}, "RowLayout": {"spacing": 10, "padding": 10}, "children": [
                     {"name": "A", "UiRect": {"size": [100, 40]}}, {"name": "B"}, {"name": "C"}]},
                  {"name": "Grid", "UiRect": {"anchor": "BottomLeft", "size": [250, 0], "fit": "Height"},
                   "GridLayout": {"cell": 100, "spacing": 10, "align": "TopLeft"}, "children": [{}, {}, {"name": "Third"}]})");
    EXPECT_EQ(Edges("A"), "10 30 110 70");
    // Of 540, padding and gaps take 40 and A takes 100. The remaining 400 are split between B and
    // C.
    EXPECT_EQ(Edges("B"), "120 10 320 90");
    // Two cells and a gap fill 210 of the 250, so the third wraps. Two rows and a gap then make
    // the height of 210.
    EXPECT_EQ(Edges("Grid"), "0 0 250 210");
    EXPECT_EQ(Edges("Third"), "0 0 100 100");

    FindObject("B")->SetActive(false);
    Step();
    // Without B there is one gap less, and C gets 540 - 20 - 10 - 100 = 410.
    EXPECT_EQ(Edges("C"), "120 10 530 90");
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
    ShowCanvas(
        R"({"name": "Window", "UiRect": {"size": [300, 0], "fit": "Height"}, "ColumnLayout": {"padding": 20}, "children": [
                     {"name": "Text", "UiRect": {"fit": "Height"}, "Label": {"text": "One", "size": 50, "wrap": true}}]})");
    // One line at size 50 is 60 high, and the padding adds 20 above and below.
    EXPECT_FLOAT_EQ(RectOf("Window").Size().y, 100);

    const Ref<Label> label = FindComponent<Label>();
    label->SetText("Cottage castle rocket");
    Step();
    // Three words on three lines: 3 * 60 + 40. The text wraps rather than shrinks, as the font
    // size below shows.
    EXPECT_FLOAT_EQ(RectOf("Window").Size().y, 220);
    EXPECT_EQ(label->Layout().glyphs[0].fontSize, 50);
}

TEST_F(LayoutTest, DrawsFadedFilledAndClippedInHierarchyOrder) {
    ShowCanvas(
        R"({"UiRect": {"anchor": "BottomLeft", "size": [200, 100]}, "CanvasGroup": {"alpha": 0.5}, "ClipRect": {},
                   "Image": {"fillAmount": 0.25}, "children": [{"Image": {"color": "#ff000080"}}, {"active": false, "Image": {}}]},
                  {"CanvasGroup": {"alpha": 0}, "Label": {"text": "Hidden"}})");
    SpriteList list;
    PerRuntime<UiSystem>().DrawOverlay(list);

    // The inactive image and the label in the group with alpha 0 leave no quads.
    ASSERT_EQ(list.Quads().size(), 2u);
    // A quarter of the width of 200 is drawn, so the upper right corner is at x = 50.
    EXPECT_EQ(list.Quads()[0].corners[2].position, Vec3(50, 100, 0));
    EXPECT_FALSE(list.Quads()[0].clip);
    // The image's own alpha of about 0.5 times the 0.5 of the group above it.
    EXPECT_NEAR(list.Quads()[1].corners[0].color.a, 0.25, 0.01);
    // The clip applies to the children of its object, not to the image on the object itself.
    EXPECT_EQ(list.Quads()[1].clip, (Rect{{0, 0}, {200, 100}}));
}

}  // namespace

}  // namespace engine

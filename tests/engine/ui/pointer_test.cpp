/*
 * Tests how fingers reach buttons, joysticks, triggers and lists. Finger events are queued through
 * Input or the gesture helpers and take effect as frames are stepped. The fixture counts button
 * clicks in one shared number, which a test reads or resets after its gestures. Points are screen
 * pixels with the origin at the bottom left, on a screen of 1080 x 1920.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/lookup.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

const Vec2 kMiddle{540, 960};

// Counts its calls. Describe makes Ring known by name, so a button can call it from its JSON.
class Bell : public Component {
public:
    static void Describe(Schema<Bell>& schema) { schema.Operation("Ring", &Bell::Ring); }
    void Ring() { ++rings; }
    int rings = 0;
};
REGISTER_TYPE(Bell);

// Is a Trackable itself, so that it can stand as the owner of the subscriptions it makes.
class PointerTest : public RuntimeTest, public Trackable {
protected:
    /// Counts the clicks of every button in it.
    void ShowCanvas(std::string_view children, int order = 0) {
        Screen::SetSize({1080, 1920});
        SceneObject& canvas = Spawn(fmt::format(R"({{"Canvas": {{"order": {}}}, "children": [{}]}})", order, children));
        for (const Ref<Button>& button : canvas.GetComponentsInChildren<Button>()) {
            button->OnClick.Subscribe(this, [this] { ++clicks; });
        }
        // Gives the new canvas a frame before a test touches it.
        Step();
    }

    void ShowScrollingList() {
        Screen::SetSize({1080, 1920});
        LoadScene("ScrollingList");
        FindComponent<Button>()->OnClick.Subscribe(this, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndLiftedOnItEvenInAPause) {
    ShowCanvas(R"({"UiRect": {"size": 200}, "Button": {}})");
    // Three gestures that must not click: pressed on the button and lifted elsewhere, pressed
    // elsewhere and lifted on it, and pressed on it but cancelled.
    Drag(kMiddle, {0, 0});
    Lift();
    Drag({0, 0}, kMiddle);
    Lift();
    Drag(kMiddle, kMiddle);
    Input::CancelTouches();
    Step(2);
    EXPECT_EQ(clicks, 0);

    Application::Pause(this);
    // The button reaches 100 from the middle each way, so this is just inside its corner.
    Tap(kMiddle + Vec2(99, -99));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AListenerThatFailsDoesNotCostAButtonItsAction) {
    ShowCanvas(R"({"UiRect": {"size": 200}, "Button": {"onClick": "Ring"}, "Bell": {}})");
    FindComponent<Button>()->OnClick.Subscribe(this, []() -> void { throw std::runtime_error("no sound service"); });
    Tap(kMiddle);
    // The action named in the JSON still runs after a listener has thrown, and the error is logged
    // once.
    EXPECT_EQ(FindComponent<Bell>()->rings, 1);
    EXPECT_EQ(ExpectError("Exception in a listener of a button: no sound service"), 1);
}

TEST_F(PointerTest, OnlyWhatBlocksOrHandlesCoversAButton) {
    // The order of 5 puts this canvas above the one with the button.
    ShowCanvas(R"({"name": "Cover", "CanvasGroup": {}, "Image": {"blocks": true}})", 5);
    // The second image comes after the button and lies over it, but without "blocks" it lets the
    // tap through.
    ShowCanvas(
        R"({"name": "Holder", "CanvasGroup": {}, "children": [{"UiRect": {"size": 200}, "Button": {}}]}, {"Image": {}})");
    const Ref<Button> button = FindComponent<Button>();
    const auto cover = FindObject("Cover")->GetComponent<CanvasGroup>();
    // A cover that is merely invisible or merely not interactable still covers. It lets taps
    // through when it does not block rays, or when it is both invisible and not interactable.
    const struct {
        float alpha;
        bool interactable, blocksRaycasts, reachable;
    } cases[] = {{1, true, true, false},
                 {1, true, false, true},
                 {0, true, true, false},
                 {1, false, true, false},
                 {0, false, true, true}};
    for (const auto& [alpha, interactable, blocksRaycasts, reachable] : cases) {
        cover->SetAlpha(alpha);
        cover->SetInteractable(interactable);
        cover->SetBlocksRaycasts(blocksRaycasts);
        clicks = 0;
        Tap(kMiddle);
        EXPECT_EQ(clicks, reachable ? 1 : 0) << alpha << interactable << blocksRaycasts;
        // The question where a button can be pressed must agree with what a real tap does.
        EXPECT_EQ(button->PressablePoint().has_value(), reachable);
    }
    // The last case left the cover open, so the holder's group alone stops the button now.
    FindObject("Holder")->GetComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(button->IsPressableAt(kMiddle));
}

// A tap within one frame is seen to begin and to end, as the lifetime tests show; a drag must also be seen to move.
TEST_F(PointerTest, ADragThatASlowFrameTakesWholeStillSteers) {
    ShowCanvas(R"({"Joystick": {"background": "Base", "handle": "Knob"}, "children": [
                     {"name": "Base", "UiRect": {"size": 200}, "children": [{"name": "Knob", "UiRect": {"size": 50}}]}]})");
    const Ref<Joystick> joystick = FindComponent<Joystick>();
    // Press, move and lift arrive before one frame. They are spread over three: the press with no
    // direction yet, the move, then the release.
    Input::PressFinger(0, kMiddle);
    Input::MoveFinger(0, kMiddle + Vec2(-100, 0));
    Input::LiftFinger(0);
    Step();
    EXPECT_EQ(joystick->Direction(), Vec2());
    Step();
    EXPECT_TRUE(Input::IsPointerHeld());
    // The base is 200 wide, so a move of 100 is a full push.
    EXPECT_EQ(joystick->Direction(), Vec2(-1, 0));
    Step();
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_EQ(joystick->Direction(), Vec2());

    // Later moves are lifted with the finger.
    Drag(kMiddle, kMiddle + Vec2(0, 100));
    Input::MoveFinger(0, kMiddle + Vec2(0, -100));
    Input::LiftFinger(0);
    Step();
    EXPECT_TRUE(Input::WasPointerReleased());
}

TEST_F(PointerTest, TheJoystickFollowsItsFirstFingerWhileAnotherPressesAButton) {
    ShowCanvas(R"({"Joystick": {"background": "Base", "handle": "Knob", "deadZone": 0.1}, "children": [
                     {"name": "Base", "UiRect": {"size": 200}, "children": [{"name": "Knob", "UiRect": {"size": 50}}]}]},
                  {"UiRect": {"anchor": "BottomLeft", "size": 100}, "Button": {}})");
    const Ref<Joystick> joystick = FindComponent<Joystick>();
    Drag(kMiddle, kMiddle + Vec2(5, 0), 7);
    // 5 of 100 is 0.05, which is inside the dead zone of 0.1.
    EXPECT_EQ(joystick->Direction(), Vec2());
    Input::MoveFinger(7, kMiddle + Vec2(0, 400));
    Step();

    Tap({50, 50});
    // Hits no button and must not take the joystick from finger 7 either.
    Tap({900, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(joystick->Direction(), Vec2(0, 1));
    // The finger is 400 away, but the knob stops at the base's radius: 960 + 100.
    EXPECT_EQ(FindObject("Knob")->Position(), Vec3(540, 1060, 0));
    Lift(7);
    EXPECT_EQ(joystick->Direction(), Vec2());
}

TEST_F(PointerTest, AnEventTriggerHearsEveryFinger) {
    ShowScrollingList();
    std::map<int, Vec2> moved;
    int down = 0;
    const auto trigger = FindComponent<EventTrigger>();
    trigger->PointerDown.Subscribe(this, [&] { ++down; });
    trigger->PointerUp.Subscribe(this, [&] { --down; });
    // Adds up the steps for each finger, so the sums must equal the whole way it went, and the two
    // must not mix.
    trigger->Drag.Subscribe(this, [&](const PointerEvent& event) { moved[event.pointerId] += event.delta; });

    Drag({100, 100}, {220, 100}, 1);
    Drag({500, 500}, {500, 380}, 2);
    EXPECT_EQ(down, 2);
    EXPECT_LT(Distance(moved[1], {120, 0}) + Distance(moved[2], {0, -120}), 0.01);
    Lift(1);
    EXPECT_EQ(down, 1);
}

TEST_F(PointerTest, AListTakesADragFromItsButtonAndSettlesWithinItsEnds) {
    ShowScrollingList();
    // The button reaches this far down but the list does not show it there, so the tap must miss.
    Tap(kMiddle - Vec2(0, 300));
    EXPECT_EQ(clicks, 0) << "it is clipped there";
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    // The finger starts on the button and pulls the list by 380, so lifting it must not click. The
    // list then comes to rest at 300.
    Drag(kMiddle - Vec2(0, 190), kMiddle + Vec2(0, 190));
    Lift();
    StepSeconds(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(FindComponent<ScrollView>()->Offset(), 300, 0.5);
}

}  // namespace

}  // namespace engine

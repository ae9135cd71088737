/*
 * Feeds SDL events to the event pump and checks the touches and application states that result.
 * Sending queues the events, pumps them and steps one frame, so a test sees the input as the game
 * would in that frame. The offscreen window has a fixed size of 400 by 800, which the expected
 * positions rely on.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "platform/window.h"
#include "support/engine/runtime_test.h"

namespace platform {
namespace {

using namespace engine;

class EventPumpTest : public RuntimeTest {
protected:
    /// Runs a frame in which the system reports these events.
    void Send(std::initializer_list<SDL_Event> events = {}) {
        // SDL_PushEvent takes a pointer to a non-const event and copies what it points to, so a
        // local copy per event is enough.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        pump.Pump();
        Step();
    }

    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }
    // SDL reports fingers as fractions of the window, from 0 to 1, unlike the mouse, which comes
    // in pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    void OnBoot() override { Send(); }

    Window window{{.width = 400, .height = 800, .offscreen = true}};
    // Keeps using the window, so it must be declared after it.
    EventPump pump{window};
};

TEST_F(EventPumpTest, TheLeftButtonIsOneFingerAndTheMiddleThree) {
    Send({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200)});
    ASSERT_EQ(Input::Touches().size(), 1u);
    // SDL counts y from the top and Input from the bottom: 800 - 200 = 600.
    EXPECT_LT(Distance(Input::PointerPosition(), Vec2(100, 600)), 1);
    Send({Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200)});
    EXPECT_TRUE(Input::WasPointerReleased());

    Send({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 100, 200)});
    EXPECT_EQ(Input::Touches().size(), 3u);
    // No button release is sent; the three touches have to end by themselves.
    Step(2);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(EventPumpTest, TheWheelPinchesWithoutMovingThePrimaryPointer) {
    const auto gap = [] { return Distance(Input::Touches().at(0).position, Input::Touches().at(1).position); };
    for (const float notches : {2.0f, -2.0f}) {
        Send({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}});
        const float before = gap();
        Send();
        // Multiplying by the notches covers both directions: the gap must grow for 2 and shrink
        // for -2.
        EXPECT_GT((gap() - before) * notches, 0);
        EXPECT_EQ(Input::PointerAxes(), Vec2(0));
        for (int frame = 0; frame < 30; ++frame) Send();
        EXPECT_TRUE(Input::Touches().empty());
    }
}

TEST_F(EventPumpTest, FingersAreFollowedApartAndLetGoWhenTheWindowIsPutAway) {
    // Cut to 32 bits this id would be 0, the same as the other finger's, and the two would be
    // mixed up.
    constexpr SDL_FingerID kHugeId = 1ll << 40;
    Send({Finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, kHugeId, 0.5f, 0.5f)});
    Send({Finger(SDL_FINGERMOTION, kHugeId, 1, 0.5f)});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 600));
    // Half the window's width in one move: (1 - 0.5) * 400 = 200.
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(200, 0));

    Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_FALSE(Application::HasFocus());
    EXPECT_TRUE(Application::IsPaused());
    Send({WindowEvent(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
    // No finger was reported as lifted, so putting the window away must have ended both touches.
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(Application::HasFailed());
}

}  // namespace
}  // namespace platform

/*
 * Empties SDL's queue and passes what matters on to the engine: touches and keys to Input, focus,
 * pause and quit to Application, and the mouse to the fingers it plays. Positions become engine
 * screen points on the way. A touch keeps its engine number in a map from its down event until it
 * lifts or the app goes away.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "platform/window.h"

namespace platform {

using namespace engine;

namespace {

/// From shares of the window, counted from its top left.
Vec2 ToScreenPoint(Vec2 share) {
    // SDL counts y downwards, the engine upwards: on a screen of 800 by 600, the share (0.25,
    // 0.25) becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

}  // namespace

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (window.PixelSize() != Screen::Size()) Screen::SetSize(window.PixelSize());
    mouse.Step();
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return SetAway(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetAway(false);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleTouch(event.tfinger);
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return mouse.Scroll(event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
            MoveMouse(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) mouse.Press();
            if (event.button.button == SDL_BUTTON_MIDDLE) mouse.TapWithThree();
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) mouse.Release();
            return;
        case SDL_KEYDOWN:
            // Codes below SDLK_DELETE are ASCII and fit a char; arrows and function keys have far
            // larger ones and are dropped.
            if (!event.key.repeat && event.key.keysym.sym < SDLK_DELETE)
                Input::PressKey(static_cast<char>(event.key.keysym.sym));
            return;
        default: return;
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: mouse.Release(); return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetAway(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetAway(false);
        default: return;
    }
}

void EventPump::HandleTouch(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports its fingers too, but it is already the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 point = ToScreenPoint({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return Input::PressFinger(fingers[event.fingerId] = nextFinger++, point);

    const int* finger = fingers.Find(event.fingerId);
    // A finger still held when SetAway cleared the map is ignored until it goes down again.
    if (!finger) return;
    Input::MoveFinger(*finger, point);
    if (event.type != SDL_FINGERUP) return;
    Input::LiftFinger(*finger);
    fingers.erase(event.fingerId);
}

void EventPump::MoveMouse(int x, int y) {
    // The half aims at the pixel's centre: in a window 100 wide, x = 0 becomes the share 0.005.
    mouse.MoveTo(ToScreenPoint((Vec2(x, y) + 0.5f) / window.Size()));
}

void EventPump::SetAway(bool away) {
    // Minimizing and entering the background can both report the same change, so repeats stop here
    // and Pause and Resume alternate.
    if (std::exchange(isAway, away) == away) return;
    if (!away) return Application::Resume(this);
    Input::CancelTouches();
    fingers.clear();
    Application::Pause(this);
}

}  // namespace platform

#pragma once

#include "engine/core/ordered.h"
#include "engine/core/ref.h"
#include "platform/mouse_fingers.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace platform {

class Window;

/// Hands the system's events to the engine: touches, the mouse, keys, size, focus, pause and quit.
class EventPump : public engine::Trackable {
public:
    /// Lower numbers are the fingers that the mouse plays.
    static constexpr int kFirstTouch = 10;

    explicit EventPump(const Window& window) : window(window) {}

    /// Call it once before each frame.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleTouch(const SDL_TouchFingerEvent& event);
    void MoveMouse(int x, int y);
    void SetAway(bool away);

    const Window& window;
    MouseFingers mouse;
    engine::OrderedMap<int64_t, int> fingers;  ///< From the system's numbers, which may be any, to the engine's.
    int nextFinger = kFirstTouch;
    bool isAway = false;
};

}  // namespace platform

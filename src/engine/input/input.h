#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Points are pixels from the screen's bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does, as of the start of this frame. The platform turns a mouse into fingers, so the primary
/// pointer is the finger that has been down longest.
namespace Input {

/// In the order in which they came down. Each is seen to begin in one frame and to end in a later one, and one whose
/// first move comes with its lift is seen moved, still held, in a frame between.
const std::vector<Touch>& Touches();

bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// Where it is, or was last.
Vec2 PointerPosition();
/// How far it moved in this frame, in tenths of the pixels.
Vec2 PointerAxes();

/// `key` is a lower-case character.
bool WasKeyPressed(char key);

// For the platform and for tests. These take effect at the start of the next frame.
void PressFinger(int fingerId, Vec2 position);
void MoveFinger(int fingerId, Vec2 position);
void LiftFinger(int fingerId);
void CancelTouches();
void PressKey(char key);

/// The runtime calls this first in every frame.
void BeginFrame();

}  // namespace Input
}  // namespace engine

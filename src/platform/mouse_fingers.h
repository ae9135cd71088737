#pragma once

#include <optional>

#include "engine/core/math.h"

namespace platform {

/// Plays a mouse as fingers: the left button is one, the wheel pinches with two, the middle button taps with three.
class MouseFingers {
public:
    void MoveTo(engine::Vec2 screenPoint);
    void Press();
    void Release();
    /// Positive notches spread the fingers.
    void Scroll(float notches);
    void TapWithThree();
    /// Moves a pinch on. Call it once before each frame.
    void Step();

private:
    /// One finger rests under the mouse while the other slides, so a pinch never steers or scrolls anything.
    struct Pinch {
        engine::Vec2 anchor;
        engine::Vec2 direction;
        float gap;
        float wantedGap;
        int restingFrames = 0;
        bool hasLanded = false;
    };

    void EndPinch();

    engine::Vec2 position;
    bool held = false;
    std::optional<Pinch> pinch;
};

}  // namespace platform

#include "platform/mouse_fingers.h"

#include <array>
#include <utility>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace platform {

using namespace engine;

namespace {

// Real fingers are numbered from `EventPump::kFirstTouch` upward.
constexpr int kButtonFinger = 0;
constexpr int kRestingFinger = 1;
constexpr int kSlidingFinger = 2;
constexpr std::array kTapFingers{3, 4, 5};

// As shares of the screen's height.
constexpr float kStartGap = 0.35f;
constexpr float kSmallestGap = 0.03f;
constexpr float kGapPerNotch = 0.04f;
constexpr float kTapSpacing = 0.03f;

/// The share of the remaining way that the sliding finger goes in a frame.
constexpr float kSlidePace = 0.35f;
constexpr int kFramesBeforeLifting = 8;

}  // namespace

void MouseFingers::MoveTo(Vec2 screenPoint) {
    position = screenPoint;
    if (held) Input::MoveFinger(kButtonFinger, position);
}

void MouseFingers::Press() {
    EndPinch();
    held = true;
    Input::PressFinger(kButtonFinger, position);
}

void MouseFingers::Release() {
    if (std::exchange(held, false)) Input::LiftFinger(kButtonFinger);
}

void MouseFingers::Scroll(float notches) {
    if (held) return;
    const float height = Screen::Size().y;
    if (!pinch) {
        pinch = {position, Vec2(0, position.y < height / 2 ? 1 : -1), kStartGap * height, kStartGap * height};
        Input::PressFinger(kRestingFinger, pinch->anchor);
        Input::PressFinger(kSlidingFinger, pinch->anchor + pinch->direction * pinch->gap);
    }
    pinch->wantedGap = std::max(pinch->wantedGap + notches * kGapPerNotch * height, kSmallestGap * height);
}

void MouseFingers::TapWithThree() {
    Vec2 point = position;
    for (const int finger : kTapFingers) {
        Input::PressFinger(finger, point);
        point.x += kTapSpacing * Screen::Size().y;
    }
    for (const int finger : kTapFingers) Input::LiftFinger(finger);
}

void MouseFingers::Step() {
    if (!pinch || !std::exchange(pinch->hasLanded, true)) return;
    if (std::abs(pinch->wantedGap - pinch->gap) < 1) {
        if (++pinch->restingFrames > kFramesBeforeLifting) EndPinch();
        return;
    }
    pinch->restingFrames = 0;
    pinch->gap = Lerp(pinch->gap, pinch->wantedGap, kSlidePace);
    Input::MoveFinger(kSlidingFinger, pinch->anchor + pinch->direction * pinch->gap);
}

void MouseFingers::EndPinch() {
    // Cancelled, not lifted: a finger that lifts where it landed would click what lies under it.
    if (std::exchange(pinch, std::nullopt)) Input::CancelTouches();
}

}  // namespace platform

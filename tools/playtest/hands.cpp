/*
 * Turns wishes to steer, tap or press into touches of one finger. Steer holds that finger on the
 * joystick over many frames, while a tap needs it free, so Tap and Press lift it first. After each
 * tap, Steer and Press hold back until the pause is over.
 */
#include "playtest/hands.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"

namespace playtest {
namespace {

constexpr int kFinger = 0;
constexpr float kPauseAfterTap = 0.4f;  // Real seconds.
constexpr int kFramesOfPatience = 6;
/// As shares of the screen. The next is tried when something lies over the joystick.
constexpr Vec2 kGripPoints[] = {{0.5f, 0.22f}, {0.35f, 0.3f}, {0.7f, 0.16f}};

bool IsButtonAt(Vec2 point) {
    return std::ranges::any_of(FindComponents<Button>(),
                               [&](const auto& button) { return button->IsPressableAt(point); });
}

}  // namespace

void Hands::Steer(Vec3 direction) {
    const auto joystick = FindComponent<Joystick>();
    if (!joystick || AreBusy()) return;
    if (!anchor) {
        const Vec2 point = Screen::Size() * kGripPoints[attempts % std::size(kGripPoints)];
        if (IsButtonAt(point)) return static_cast<void>(++attempts);
        Input::PressFinger(kFinger, point);
        anchor = point;
        framesUnheard = 0;
        return;
    }
    Input::MoveFinger(kFinger, *anchor + Normalized(Vec2(direction.x, direction.z)) * joystick->PixelRadius());
    // The seventh silent frame in a row gives up this grip point, and the next call tries the
    // following one.
    framesUnheard = joystick->Direction() == Vec2() ? framesUnheard + 1 : 0;
    if (framesUnheard <= kFramesOfPatience) return;
    ++attempts;
    Rest();
}

void Hands::Rest() {
    if (std::exchange(anchor, std::nullopt)) Input::LiftFinger(kFinger);
}

void Hands::Tap(Vec2 point) {
    if (beforeTap) beforeTap();
    Rest();
    Input::PressFinger(kFinger, point);
    Input::LiftFinger(kFinger);
    busyUntil = Time::RealNow() + kPauseAfterTap;
}

bool Hands::Press(Ref<Button> button) {
    constexpr float kStillPixels = 2;
    const std::optional<Vec2> point = button ? button->PressablePoint() : std::nullopt;
    if (!point) return false;
    Rest();
    // Two calls must find the button in nearly the same place, so one that is still sliding in is
    // not tapped yet.
    const std::optional<Vec2> before = std::exchange(lastButtonPoint, point);
    if (!AreBusy() && before && Distance(*before, *point) < kStillPixels) Tap(*point);
    return true;
}

}  // namespace playtest

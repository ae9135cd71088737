/*
 * Turns a share of time into a share of the way along a named pace. `Eased` settles both ends
 * itself and picks the curve from a table by the enum's value, while `EaseNamed` searches the same
 * table by name. The Out and InOut paces of Sine, Quad, Cubic and Back are mirrored from their In
 * shapes by templates.
 */
#include "engine/animation/ease.h"

#include <array>

#include "engine/core/math.h"

namespace engine {
namespace {

using Shape = float (*)(float);

float Straight(float t) {
    return t;
}
// Becomes a jump only because `Eased` answers 1 by itself from t = 1 on.
float Still(float) {
    return 0;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.7f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Spring(float t) {
    constexpr float kSwings = 3, kDecay = 5;
    return 1 - (1 - t) * std::exp(-kDecay * t) * std::cos(2 * kPi * kSwings * t);
}

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
    constexpr float kFall = 1 / 2.75f;
    float peak = 0, halfHop = kFall;
    // For t = 0.5 one round moves the peak to 0.545 and halves the half hop to 0.182, which gives
    // about 0.77. The second test stops at the third hop, so that rounding near t = 1 cannot start
    // a fourth.
    while (t > peak + halfHop && halfHop > kFall / 8) {
        peak += halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - (Quad(halfHop) - Quad(t - peak)) / Quad(kFall);
}

template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}
template <Shape In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

/// In the order of `Ease`.
constexpr auto kShapes = std::to_array<NamedShape>({
    {"Linear", Straight},
    {"Step", Still},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"OutElastic", Spring},
    {"OutBounce", Bounce},
});
// Catches a missing row but not two swapped ones.
static_assert(kShapes.size() == static_cast<size_t>(Ease::OutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kShapes[static_cast<size_t>(ease)].shape(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (size_t i = 0; i < kShapes.size(); ++i) {
        if (kShapes[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine

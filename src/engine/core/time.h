#pragma once

#include <cstdint>

#include "engine/core/system.h"

namespace engine {

/// The runtime's two clocks. Both move only between frames.
struct Clock {
    /// Seconds; a longer frame slows the game down instead of making it jump.
    static constexpr float kLongestGameFrame = 0.1f;

    double game = 0;
    double real = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
};

/// Times are seconds. Game time follows the time scale and stands still in a pause; real time does neither.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Game time since the start.
inline float Now() {
    return static_cast<float>(PerRuntime<Clock>().game);
}
/// The frame's game time; `kPhysicsStep` inside a physics step.
inline float Delta() {
    return PerRuntime<Clock>().gameDelta;
}
inline float RealNow() {
    return static_cast<float>(PerRuntime<Clock>().real);
}
inline float RealDelta() {
    return PerRuntime<Clock>().realDelta;
}
inline int64_t Frame() {
    return PerRuntime<Clock>().frame;
}
inline float Scale() {
    return PerRuntime<Clock>().scale;
}
inline void SetScale(float scale) {
    PerRuntime<Clock>().scale = scale > 0 ? scale : 0;
}

}  // namespace Time
}  // namespace engine

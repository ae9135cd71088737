/*
 * Derives its numbers from one 64-bit state that `Next` advances, so adding, removing or
 * reordering draws changes the results that follow.
 */
#include "engine/core/random.h"

#include "engine/core/system.h"

namespace engine {

int RandomGenerator::Range(int min, int max) {
    // Avoids a remainder by 0, and leaves the state as it was.
    if (min == max) return min;
    const int64_t span = int64_t{max} - min;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    // Reversed bounds count down: 5 to 2 yields 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomGenerator::Value() {
    constexpr int kBits = 24;
    // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
    return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root spreads points evenly instead of
    // crowding the centre.
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, so a uniform height gives uniform points.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomGenerator::Rotation() {
    const Quat aim = LookRotation(OnUnitSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

// SplitMix64.
uint64_t RandomGenerator::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

RandomGenerator& Random() {
    return PerRuntime<RandomGenerator>();
}

}  // namespace engine

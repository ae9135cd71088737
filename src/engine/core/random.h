#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seeded stream of numbers that is the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In 0..1, both included.
    float Value();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    uint64_t Next();

    uint64_t state;
};

/// The game's stream, seeded by the runtime. What only decorates (particles, grass) keeps a generator of its own,
/// so that the look and the quality step never change the game.
RandomGenerator& Random();

}  // namespace engine

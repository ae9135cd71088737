#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace engine {

/// Where a moving shape or a ray first touches another shape.
struct Impact {
    float distance = 0;
    Separation contact;
};

/// Moves a round shape along the unit `direction`. Grazing along a surface or leaving it is no impact.
std::optional<Impact> Sweep(Shape round, const Vec3& direction, float distance, const Shape& other);

/// A ray that starts inside the shape does not hit it.
std::optional<Impact> CastRay(const Vec3& origin, const Vec3& direction, float distance, const Shape& shape);

bool Overlap(const Shape& a, const Shape& b);

/// How deep a sweep may cut into a surface and still count as grazing it.
inline constexpr float kContactSlop = 5e-4f;

}  // namespace engine

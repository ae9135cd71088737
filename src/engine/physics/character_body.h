#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace engine {

/// The build and the footing of an upright capsule that stands on its position.
struct CharacterBody {
    Shape ShapeAt(const Vec3& feet) const {
        return Shape::Capsule(feet + kUp * std::max(height * 0.5f, radius), radius, height);
    }

    float radius = 0.35f;
    float height = 1.7f;
    float stepOffset = 0.4f;  ///< The highest step that it walks up.
    float slopeLimit = 50;    ///< Degrees; anything steeper is a wall.

    std::optional<float> groundHeight;  ///< Of the point that carries it; none in the air.
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// An axis-aligned rectangle. In content: [x, y, width, height].
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, glm::max(min, max)) == point; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    /// Grows the box until it holds the point.
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 size = Size();
        const Vec4 reach = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
        return Around(TransformPoint(matrix, Center()), Vec3(reach));
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// How far ahead the ray meets the horizontal plane at `height`; none when it runs along it or away from it.
    std::optional<float> DistanceToLevel(float height) const {
        if (std::abs(direction.y) < 1e-6f) return std::nullopt;
        const float distance = (height - origin.y) / direction.y;
        return distance > 0 ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace engine

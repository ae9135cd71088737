#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// A convex volume in world space: a box, or every point within `radius` of a segment (a capsule or a sphere).
struct Shape {
    enum class Kind { Box, Round };

    static Shape Box(const Vec3& center, const Vec3& size, const Quat& rotation = Quat());
    static Shape Sphere(const Vec3& center, float radius);
    /// `height` includes both caps and runs along the local y axis.
    static Shape Capsule(const Vec3& center, float radius, float height, const Quat& rotation = Quat());

    Bounds WorldBounds() const;
    bool operator==(const Shape&) const = default;

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;  ///< Of the box; for a round shape only y counts: half the segment.
    float radius = 0;
};

/// How a round shape stands to another shape.
struct Separation {
    float gap = 0;  ///< Negative when they overlap.
    Vec3 normal;    ///< The way in which the round shape moves to widen the gap.
    Vec3 point;     ///< On the other shape.
};

/// Exact, so a capsule glides over flush boxes without feeling their seams.
Separation Separate(const Shape& round, const Shape& other);

/// The normal of the most upward face that meets at a contact: on the rim of a step, that of its tread.
Vec3 TreadNormal(const Shape& shape, const Separation& contact);

}  // namespace engine

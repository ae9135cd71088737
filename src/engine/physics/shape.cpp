/*
 * Builds shapes and measures how far a round one is from another shape. Spheres and capsules are a
 * core segment with a radius, so Separate finds the closest points between that core and a box or
 * another core, and takes the radii off afterwards. A negative gap means overlap, and the normal
 * points from the other shape towards the round one.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTouching = 1e-5f;
constexpr float kFaceTolerance = 1e-3f;

struct Segment {
    Vec3 At(float t) const { return start + span * t; }

    Vec3 start;
    Vec3 span;
};

// A capsule of height 2 and radius 0.5 has a core of length 1; a sphere's core has no length,
// which the functions below must allow for.
Segment CoreOf(const Shape& round) {
    const Vec3 half = round.rotation * Vec3(0, round.halfExtents.y, 0);
    return {round.center - half, half * 2.0f};
}

Vec3 ClosestOn(const Segment& segment, const Vec3& point) {
    const float sqrLength = glm::dot(segment.span, segment.span);
    // Avoids 0 / 0 for a sphere.
    if (sqrLength == 0) return segment.start;
    return segment.At(std::clamp(glm::dot(point - segment.start, segment.span) / sqrLength, 0.0f, 1.0f));
}

/// The slope of the squared distance along the segment rises in straight pieces, bending where it crosses the plane
/// of a face: narrow down to the piece that holds the zero, then interpolate.
Vec3 ClosestToBox(const Segment& segment, const Vec3& half) {
    const auto slopeAt = [&](float t) {
        const Vec3 point = segment.At(t);
        return glm::dot(point - glm::clamp(point, -half, half), segment.span);
    };
    float low = 0, high = 1;
    float lowSlope = slopeAt(low), highSlope = slopeAt(high);
    // Past these two returns lowSlope is below 0 and highSlope is not. The loop keeps it so, and
    // the last division cannot be by 0.
    if (lowSlope >= 0) return segment.At(low);
    if (highSlope < 0) return segment.At(high);
    for (int axis = 0; axis < 3; ++axis) {
        if (segment.span[axis] == 0) continue;
        for (float plane : {-half[axis], half[axis]}) {
            const float t = (plane - segment.start[axis]) / segment.span[axis];
            // Half extents of 1 and a segment from (3, 2, 0) to (-5, 2, 0) start with slopes -16
            // and 32. The planes at x = -1 and x = 1 bring `high` down to 0.5, then 0.25, with
            // slope 0, which gives the point (1, 2, 0).
            if (t <= low || t >= high) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    return segment.At(low + (high - low) * lowSlope / (lowSlope - highSlope));
}

/// For a segment that cuts the box: out through the nearest face, but never through one that looks down.
Separation LeaveBox(const Segment& segment, const Vec3& half, const Vec3& inside, const Vec3& up) {
    Separation best{.gap = std::numeric_limits<float>::lowest()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            // The end that lies deepest behind this face decides. With half extents of 1 and a
            // sphere's core at (0, 0.8, 0), the top face has a gap of -0.2 and the sides -1, so
            // the way out is up.
            const float deepest = std::min(sign * segment.start[axis], sign * segment.At(1)[axis]);
            const float gap = deepest - half[axis];
            if (gap <= best.gap || sign * up[axis] < -0.5f) continue;
            best = {gap, Vec3(0), inside};
            best.normal[axis] = sign;
            best.point[axis] = sign * half[axis];
        }
    }
    return best;
}

Separation SeparateFromBox(const Segment& core, const Shape& box) {
    const Quat toLocal = Inverse(box.rotation);
    const Segment local{toLocal * (core.start - box.center), toLocal * core.span};
    const Vec3 onCore = ClosestToBox(local, box.halfExtents);
    const Vec3 onBox = glm::clamp(onCore, -box.halfExtents, box.halfExtents);
    const float distance = glm::distance(onCore, onBox);
    // So close to the surface, the difference is too short to give a direction.
    const Separation found = distance > kTouching ? Separation{distance, (onCore - onBox) / distance, onBox}
                                                  : LeaveBox(local, box.halfExtents, onBox, toLocal * kUp);
    return {found.gap, box.rotation * found.normal, box.center + box.rotation * found.point};
}

Separation SeparateFromRound(const Segment& core, const Shape& round) {
    const Segment other = CoreOf(round);
    const Vec3 across = glm::cross(core.span, other.span);
    const float skew = glm::dot(across, across);
    // Parallel cores and spheres have no single crossing to solve for, so the start of the core
    // serves as the first guess.
    const float t = skew > kTouching ? glm::dot(glm::cross(other.start - core.start, other.span), across) / skew : 0;
    const Vec3 onOther = ClosestOn(other, core.At(std::clamp(t, 0.0f, 1.0f)));
    const Vec3 onCore = ClosestOn(core, onOther);
    const float distance = glm::distance(onCore, onOther);
    const Vec3 normal = distance > kTouching ? (onCore - onOther) / distance : kRight;
    return {distance - round.radius, normal, onOther + normal * round.radius};
}

}  // namespace

Shape Shape::Box(const Vec3& center, const Vec3& size, const Quat& rotation) {
    // A negative size, as from a mirrored scale, still gives positive extents.
    return {Kind::Box, center, rotation, glm::abs(size) * 0.5f, 0};
}

Shape Shape::Sphere(const Vec3& center, float radius) {
    return Capsule(center, radius, 0);
}

Shape Shape::Capsule(const Vec3& center, float radius, float height, const Quat& rotation) {
    // A height below twice the radius gives a sphere.
    return {Kind::Round, center, rotation, Vec3(0, std::max(height * 0.5f - radius, 0.0f), 0), radius};
}

Bounds Shape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    // Half extents (1, 2, 3) turned by 90 degrees about z reach (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
    return {center - reach, center + reach};
}

Separation Separate(const Shape& round, const Shape& other) {
    const Segment core = CoreOf(round);
    Separation result = other.kind == Shape::Kind::Box ? SeparateFromBox(core, other) : SeparateFromRound(core, other);
    // Two spheres of radius 0.5 with centres 3 apart: 3 - 0.5 - 0.5 leaves a gap of 2.
    result.gap -= round.radius;
    return result;
}

// At a box's edge the contact normal slants; this returns the most upward normal among the faces
// that the point lies on. At (1, 1, 0) on an unrotated box with half extents of 1, a normal of
// (0.7, 0.7, 0) becomes (0, 1, 0).
Vec3 TreadNormal(const Shape& shape, const Separation& contact) {
    Vec3 best = contact.normal;
    if (shape.kind != Shape::Kind::Box) return best;
    const Vec3 local = Inverse(shape.rotation) * (contact.point - shape.center);
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        const float sign = axes[axis].y < 0 ? -1.0f : 1.0f;
        const bool onFace = sign * local[axis] > shape.halfExtents[axis] - kFaceTolerance;
        if (onFace && sign * axes[axis].y > best.y) best = axes[axis] * sign;
    }
    return best;
}

}  // namespace engine

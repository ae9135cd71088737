/*
 * Finds where a moving round shape or a ray first meets another shape, and whether two shapes
 * overlap. Sweeps and rays share Advance, which measures the gap with Separate, moves on and
 * measures again. Overlap reads the same gap, and leaves only pairs of boxes to Bullet.
 */
#include "engine/physics/shape_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/bullet_bridge.h"

namespace engine {
namespace {

constexpr int kMaxAdvances = 24;
constexpr float kPrecision = 2e-5f;

/// Advances until the gap closes to `gap`. The gap is convex along the way, so a step along its tangent never
/// overshoots.
std::optional<Impact> Advance(Shape round, const Vec3& direction, float distance, const Shape& other, float gap) {
    const Vec3 start = round.center;
    float travelled = 0;
    for (int step = 1;; ++step) {
        round.center = start + direction * travelled;
        const Separation contact = Separate(round, other);
        const float closing = -glm::dot(contact.normal, direction);
        const float room = contact.gap - gap;
        // The rate of closing can only fall along the way, so if it cannot use up the room now, it
        // never will. With room left, passing this also proves `closing` positive for the division
        // below.
        if (closing * (distance - travelled) <= std::max(room, 0.0f) + kPrecision) return std::nullopt;
        if (room <= kPrecision || step == kMaxAdvances) return Impact{travelled, contact};
        travelled += room / closing;
    }
}

btBoxShape SharpBox(const Shape& box) {
    btBoxShape shape(ToBullet(box.halfExtents));
    // Bullet counts the margin within the half extents, and this solver ignores it, so any margin
    // would shrink the box.
    shape.setMargin(0);
    return shape;
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    const btBoxShape first = SharpBox(a), second = SharpBox(b);
    btGjkEpaSolver2::sResults results;
    return !btGjkEpaSolver2::Distance(&first, ToBullet(a.center, a.rotation), &second, ToBullet(b.center, b.rotation),
                                      btVector3(1, 0, 0), results);
}

}  // namespace

std::optional<Impact> Sweep(Shape round, const Vec3& direction, float distance, const Shape& other) {
    // A path must cut 0.0005 deep to count, so sliding along a floor is no impact; the second pass
    // then finds the first touch.
    if (!Advance(round, direction, distance, other, -kContactSlop)) return std::nullopt;
    return Advance(round, direction, distance, other, 0);
}

std::optional<Impact> CastRay(const Vec3& origin, const Vec3& direction, float distance, const Shape& shape) {
    // A ray of some thickness still knows which face it touches when it arrives.
    constexpr float kThickness = 1e-3f;
    const Shape tip = Shape::Sphere(origin, kThickness);
    if (Separate(tip, shape).gap <= kPrecision - kThickness) return std::nullopt;
    std::optional<Impact> impact = Advance(tip, direction, distance, shape, 0);
    // The tip's centre stops 0.001 short of a face hit head on, so the distance is measured to the
    // contact point.
    if (impact) impact->distance = glm::dot(impact->contact.point - origin, direction);
    return impact;
}

bool Overlap(const Shape& a, const Shape& b) {
    if (a.kind == Shape::Kind::Round) return Separate(a, b).gap < 0;
    if (b.kind == Shape::Kind::Round) return Separate(b, a).gap < 0;
    return BoxesOverlap(a, b);
}

}  // namespace engine

/*
 * Resolves one move of a capsule against a list of solids by sweeping it and sliding along what it
 * hits. `Move` goes up, then across, then down: a rise stops at ceilings, the walk slides along
 * walls or tries a step, and the descent looks for ground. Footing passes through
 * `body.groundHeight`, which is read at the start to allow steps and set anew at the end.
 */
#include "engine/physics/character_motor.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxPushes = 8;
constexpr float kNegligible = 1e-5f;
constexpr float kStuckDepth = 2 * kContactSlop;
/// Ground this near below the feet carries them.
constexpr float kGroundReach = 0.01f;
/// A rim carries only what leans on it more than a capsule does on the seam of a wall.
constexpr float kMinRimNormalY = 0.1f;
constexpr float kLiftStep = 0.25f;

}  // namespace

// Neither the body nor the solids are copied, so both must outlive the motor. A limit of 50
// degrees gives a least upward normal of about 0.64.
CharacterMotor::CharacterMotor(CharacterBody& body, std::span<const Shape> solids)
    : body(body), solids(solids), minGroundNormalY(std::cos(Radians(body.slopeLimit))) {}

Vec3 CharacterMotor::Unstick(const Vec3& feet) const {
    // Walled in on all sides, the only way out is up.
    for (float lift = 0; lift <= kMaxLift; lift += kLiftStep) {
        Vec3 candidate = feet + kUp * lift;
        for (int push = 0; push < kMaxPushes; ++push) {
            const std::optional<Separation> cut = DeepestCut(candidate);
            if (!cut) return candidate;
            // The gap is negative in a cut: -0.1 with an upward normal moves the body up by 0.1.
            candidate -= cut->normal * cut->gap;
        }
    }
    return feet;
}

std::optional<Separation> CharacterMotor::DeepestCut(const Vec3& feet) const {
    const Shape capsule = body.ShapeAt(feet);
    std::optional<Separation> deepest;
    for (const Shape& solid : solids) {
        const Separation contact = Separate(capsule, solid);
        // Starting from `-kStuckDepth` leaves slight overlaps out.
        if (contact.gap < (deepest ? deepest->gap : -kStuckDepth)) deepest = contact;
    }
    return deepest;
}

Vec3 CharacterMotor::Move(Vec3 feet, const Vec3& motion) {
    const Vec3 wish = Flat(motion);
    const bool onFoot = body.groundHeight && motion.y <= 0;
    if (motion.y > 0) feet = Rise(feet, motion.y);
    feet = WalkOrStep(feet, wish, onFoot);
    if (motion.y > 0) {
        body.groundHeight.reset();
        return feet;
    }
    const float downhill = Length(wish) * std::tan(Radians(body.slopeLimit));
    // On foot it follows the ground down one step or the steepest walkable slope, whichever is
    // deeper. At 50 degrees a wish of 0.1 drops 0.12, so a step of 0.4 wins.
    return Descend(feet, -motion.y, kGroundReach + (onFoot ? std::max(body.stepOffset, downhill) : 0));
}

std::optional<CharacterMotor::Hit> CharacterMotor::Cast(const Vec3& feet, const Vec3& direction, float distance) const {
    const Shape capsule = body.ShapeAt(feet);
    std::optional<Hit> first;
    for (const Shape& solid : solids) {
        const std::optional<Impact> impact = Sweep(capsule, direction, distance, solid);
        if (!impact) continue;
        // Of two surfaces met at once, such as the floor and the foot of a step, the one faced more squarely counts.
        const bool tie = first && std::abs(impact->distance - first->distance) < kNegligible;
        // Going along +x, a wall facing -x scores -1 against 0 for the floor, so the wall wins.
        const bool wins = tie ? Dot(impact->contact.normal - first->contact.normal, direction) < 0
                              : !first || impact->distance < first->distance;
        if (wins) first = Hit{impact->distance, impact->contact, &solid};
    }
    return first;
}

bool CharacterMotor::Carries(const Hit& hit, float feetHeight) const {
    if (IsWalkable(hit.contact.normal)) return true;
    // A round foot meets an edge at a slant, so a low rim may carry by the normal of its tread
    // instead.
    const bool lowRim = hit.contact.normal.y > kMinRimNormalY && hit.contact.point.y - feetHeight <= body.stepOffset;
    return lowRim && IsWalkable(TreadNormal(*hit.solid, hit.contact));
}

Vec3 CharacterMotor::Rise(const Vec3& feet, float distance) const {
    const std::optional<Hit> ceiling = Cast(feet, kUp, distance);
    return feet + kUp * (ceiling ? ceiling->distance : distance);
}

CharacterMotor::Stride CharacterMotor::Walk(Vec3 feet, const Vec3& wish) const {
    Vec3 remaining = wish;
    Vec3 ground = kUp;
    std::optional<Vec3> lastWall;
    for (int slide = 0; slide < kMaxSlides && Length(remaining) > kNegligible; ++slide) {
        // Climbs with the ground: on a normal of (-0.6, 0.8, 0) a wish of 1 along x rises by 0.75.
        // Downhill adds nothing, since `Descend` brings the feet down.
        const Vec3 path = remaining + kUp * std::max(-Dot(remaining, ground) / ground.y, 0.0f);
        const float length = Length(path);
        const std::optional<Hit> hit = Cast(feet, path / length, length);
        const float done = hit ? hit->distance / length : 1;
        feet += path * done;
        remaining *= 1 - done;
        if (!hit) break;
        if (IsWalkable(hit->contact.normal)) {
            ground = hit->contact.normal;
            continue;
        }
        // Flattened, so that a slope too steep to walk turns the body aside like an upright wall.
        const Vec3 facing = Flat(hit->contact.normal);
        if (Length(facing) < kNegligible) return {feet, true};
        const Vec3 wall = glm::normalize(facing);
        remaining -= wall * Dot(remaining, wall);
        // Sliding off this wall back into the last one means a corner, where more slides would
        // only swing between the two.
        const bool cornered = lastWall && Dot(remaining, *lastWall) < -kNegligible;
        if (cornered || Dot(remaining, wish) <= 0) return {feet, true};
        lastWall = wall;
    }
    return {feet, lastWall.has_value()};
}

std::optional<Vec3> CharacterMotor::StepUp(const Vec3& feet, const Vec3& wish) const {
    const Vec3 ahead = Walk(Rise(feet, body.stepOffset), wish).feet;
    const std::optional<Hit> tread = Cast(ahead, -kUp, ahead.y - feet.y + kGroundReach);
    if (!tread) return std::nullopt;
    const Vec3 landed = ahead - kUp * tread->distance;
    // Reads the footing unchecked, so this may be called only on foot, as `WalkOrStep` makes sure.
    const bool lowEnough = tread->contact.point.y - *body.groundHeight <= body.stepOffset + kStuckDepth;
    return lowEnough && Carries(*tread, landed.y) ? std::optional(landed) : std::nullopt;
}

Vec3 CharacterMotor::WalkOrStep(const Vec3& feet, const Vec3& wish, bool onFoot) const {
    const Stride level = Walk(feet, wish);
    if (!level.blocked || !onFoot || body.stepOffset <= 0) return level.feet;
    const std::optional<Vec3> stepped = StepUp(feet, wish);
    // A blocked walk means the wish was not negligible, so normalizing it cannot divide by zero.
    return stepped && Dot(*stepped - level.feet, glm::normalize(wish)) > kNegligible ? *stepped : level.feet;
}

Vec3 CharacterMotor::Descend(Vec3 feet, float fall, float snap) {
    body.groundHeight.reset();
    if (const auto hit = Cast(feet, -kUp, fall + snap); hit && Carries(*hit, feet.y - hit->distance)) {
        body.groundHeight = hit->contact.point.y;
        return feet - kUp * hit->distance;
    }
    // Nothing within reach carries the body, so it goes down by the fall alone, sliding along
    // steep surfaces.
    const float startHeight = feet.y;
    Vec3 remaining = -kUp * fall;
    for (int slide = 0; slide < kMaxSlides && remaining.y < -kNegligible; ++slide) {
        const float length = Length(remaining);
        const std::optional<Hit> hit = Cast(feet, remaining / length, length);
        if (!hit) return feet + remaining;
        feet += remaining * (hit->distance / length);
        if (Carries(*hit, feet.y)) {
            body.groundHeight = hit->contact.point.y;
            return feet;
        }
        remaining *= 1 - hit->distance / length;
        remaining -= hit->contact.normal * Dot(remaining, hit->contact.normal);
    }
    // A body that should fall but cannot, as between two steep slopes, counts as standing.
    const bool wedged = fall > kStuckDepth && startHeight - feet.y < kNegligible;
    if (wedged) body.groundHeight = feet.y;
    return feet;
}

}  // namespace engine

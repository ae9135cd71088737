/*
 * Implements the scalar, vector and rotation helpers. Angles are degrees at the interface and
 * become radians only around the trigonometric calls. Several functions catch degenerate input,
 * such as equal ends or a zero vector, ahead of a division and return a fixed result. The rotation
 * helpers build on each other, so a change to `Angle` or `Slerp` also reaches `RotateTowards`.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {
namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays in 0..1 for long steps: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = current - target;
    const T pull = (velocity + omega * offset) * deltaTime;
    const T newOffset = (offset + pull) * decay;
    velocity = (velocity - omega * pull) * decay;
    // A negative product means that the step crossed to the far side of the target, so it stops
    // there instead.
    if (glm::dot(offset, newOffset) >= 0) return target + newOffset;
    velocity = T(0);
    return target;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding
    // just outside the range.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative `maxStep`, where the division would otherwise be by 0.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a NaN or an out-of-range value to int is undefined, hence the test and the clamp.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the cosine slightly past 1, where `acos` gives a NaN.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat Euler(Vec3 angles) {
    if (angles == kZero) return {};
    return glm::angleAxis(Radians(angles.y), kUp) * glm::angleAxis(Radians(angles.x), kRight) *
           glm::angleAxis(Radians(angles.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    // `right.y` and `up.y` both carry the cosine of the x angle, which cancels in `atan2` but
    // vanishes when looking straight up or down.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, the turns about y and z are the same turn: give all of it to y.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    // Adding 360 first makes negative angles positive: -90 becomes 270.
    const auto wrap = [](float angle) { return std::fmod(Degrees(angle) + 360, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? Quat() : glm::angleAxis(Radians(angle), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // With `up` parallel to `forward` the cross product is zero, so another axis has to supply the
    // right side.
    if (right == kZero) right = std::abs(forward.x) < 0.9f ? Normalized(kRight - forward * forward.x) : kForward;
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float alike = std::abs(glm::dot(a, b));
    // Differences below about 0.16 degrees count as none.
    return alike > 0.999999f ? 0 : Degrees(2 * std::acos(alike));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // A ratio above 1 is clamped by `Slerp`, so a large step ends on `to`.
    return angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine

#include "engine/render/frame/shadow_volume.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kSizeStep = 4;
constexpr float kMargin = 1;
/// How far toward the sun, beyond what is seen, a thing may stand and still cast a shadow.
constexpr float kCasterReach = 30;
/// What is higher than this above the floor is rare, and is not worth the map's sharpness.
constexpr float kReceiverHeight = 16;

/// The stretch of one edge of the view's frustum along which shadows are wanted.
std::array<Vec3, 2> ShadowedEdge(const View& view, const Mat4& clipToWorld, Vec2 corner, float distance, float floor) {
    const Vec3 near = Unproject(clipToWorld, corner, -1);
    const Ray edge{near, Normalized(Unproject(clipToWorld, corner, 1) - near)};
    const float limit = distance / Dot(edge.direction, view.Forward());
    if (edge.direction.y >= 0) return {near, edge.At(limit)};
    const float end = std::min(limit, edge.DistanceToLevel(floor).value_or(limit));
    const float start = end < limit ? edge.DistanceToLevel(floor + kReceiverHeight).value_or(0) : 0;
    return {edge.At(start), edge.At(end)};
}

}  // namespace

ShadowVolume FitShadowVolume(const View& view, Vec3 sunDirection, float distance, float floor, int mapSize) {
    const Mat4 worldToSun = glm::mat4_cast(Inverse(LookRotation(sunDirection, kForward)));
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);

    Bounds seen{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Vec2& corner : kClipCorners) {
        for (const Vec3& point : ShadowedEdge(view, clipToWorld, corner, distance, floor)) {
            seen.Include(TransformPoint(worldToSun, point));
        }
    }

    const Vec2 size = glm::ceil((Vec2(seen.Size()) + kMargin) / kSizeStep) * kSizeStep;
    const Vec2 texel = size / float(mapSize);
    const Vec2 min = glm::round((Vec2(seen.Center()) - size * 0.5f) / texel) * texel;
    const Mat4 projection =
        glm::orthoLH_NO(min.x, min.x + size.x, min.y, min.y + size.y, seen.min.z - kCasterReach, seen.max.z + kMargin);
    return {projection * worldToSun, std::max(texel.x, texel.y)};
}

}  // namespace engine

#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace engine {

inline constexpr std::array<Vec2, 4> kClipCorners{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

/// The world point behind a point of the picture, at a depth from -1 on the near plane to 1 on the far one.
inline Vec3 Unproject(const Mat4& clipToWorld, Vec2 point, float depth) {
    const Vec4 world = clipToWorld * Vec4(point, depth, 1);
    return Vec3(world) / world.w;
}

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip = Mat4());

    bool Touches(Vec3 center, float radius) const {
        for (const Vec4& plane : planes) {
            if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) return false;
        }
        return true;
    }
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;  ///< Their normals point inward.
};

/// What a camera sees at one moment.
struct View {
    Vec3 position;
    Quat rotation;
    Vec2 size;  ///< Pixels.
    Mat4 worldToClip;

    Vec3 Forward() const { return rotation * kForward; }
    float DepthOf(Vec3 point) const { return Dot(point - position, Forward()); }
};

}  // namespace engine

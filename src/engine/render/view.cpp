/*
 * Takes the six planes of the visible space from a projection matrix and tests boxes against them.
 */
#include "engine/render/view.h"

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // With unit normals, plane sums are world distances, which the radius test relies on.
    for (Vec4& plane : planes) plane /= Length(Vec3(plane));
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // A box fails only when wholly behind one plane, so some just outside a corner still pass.
        return Dot(Vec3(plane), center) + plane.w >= -Dot(glm::abs(Vec3(plane)), extents);
    });
}

}  // namespace engine

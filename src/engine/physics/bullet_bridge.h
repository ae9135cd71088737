#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/shape.h"

// For the physics sources only: nothing outside this folder sees Bullet.

namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The shape about its own centre and axes.
inline std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    if (shape.halfExtents.y == 0) return std::make_unique<btSphereShape>(shape.radius);
    return std::make_unique<btCapsuleShape>(shape.radius, shape.halfExtents.y * 2);
}

}  // namespace engine

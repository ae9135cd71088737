#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Rays see solids only, and not the one that they start in.
namespace Physics {

/// Longer than any level.
inline constexpr float kEndless = 1000;

std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kEndless, LayerMask layers = LayerMask::All());
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kEndless, LayerMask layers = LayerMask::All());

}  // namespace Physics
}  // namespace engine

/*
 * Casts rays against solid colliders: the tree supplies candidates along the segment, and CastRay
 * settles which are really hit. Raycast takes the first of the sorted hits, so it costs as much as
 * RaycastAll.
 */
#include "engine/physics/raycast.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/shape_queries.h"

namespace engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, distance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance, LayerMask layers) {
    // Keeps the end point finite, even for an infinite distance.
    distance = std::min(distance, kEndless);
    std::vector<RaycastHit> hits;
    for (const ShapeTree::Entry* entry : PerRuntime<PhysicsWorld>().Along(ray.origin, ray.At(distance))) {
        if (entry->collider->IsTrigger() || !layers.Contains(entry->collider->Layer())) continue;
        if (const std::optional<Impact> impact = CastRay(ray.origin, ray.direction, distance, entry->shape)) {
            hits.push_back({entry->collider, impact->contact.point, impact->contact.normal, impact->distance});
        }
    }
    // Hits at equal distances keep the tree's order.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace engine::Physics

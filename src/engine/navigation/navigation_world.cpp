/*
 * Collects collider and obstacle changes by id and applies them to the surface in one batch when a
 * path finder is asked for. Colliders that shape the floors become solids, carving obstacles are
 * set as obstacles, and whatever else was noted is removed.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/lookup.h"

namespace engine {
namespace {

/// What has an obstacle is carved out of the finished floors instead, which is far cheaper to change.
bool ShapesTheFloors(const Collider& collider) {
    return !collider.IsTrigger() && collider.Layer() == Layer::Default && !collider.GetComponent<NavMeshObstacle>();
}

}  // namespace

NavigationWorld::NavigationWorld() : finder(surface.Mesh()) {
    PerRuntime<PhysicsWorld>().OnColliderChanged.Subscribe(this, &NavigationWorld::NoteCollider);
    // The subscription tells only of later changes, so the colliders already in the scene are
    // noted by hand.
    for (const Ref<Collider>& collider : FindComponents<Collider>()) NoteCollider(*collider);
}

void NavigationWorld::NoteCollider(Collider& collider) {
    if (collider.Id() != 0 && !PhysicsWorld::IsCarried(collider)) changedColliders[collider.Id()] = collider;
}

PathFinder& NavigationWorld::Finder() {
    PerRuntime<PhysicsWorld>().Sync();
    for (const auto& [id, collider] : std::exchange(changedColliders, {})) {
        // A collider may have died or taken another id since it was noted; its old solid must then
        // go.
        if (collider && collider->Id() == id && ShapesTheFloors(*collider)) {
            const Shape shape = collider->WorldShape();
            surface.SetSolid(id, {shape, shape.kind == Shape::Kind::Box});
        } else {
            surface.RemoveSolid(id);
        }
    }
    for (const auto& [id, obstacle] : std::exchange(changedObstacles, {})) {
        if (obstacle && obstacle->IsActiveAndEnabled() && obstacle->IsCarving()) {
            surface.SetObstacle(id, obstacle->WorldShape());
        } else {
            surface.RemoveObstacle(id);
        }
    }
    surface.Mesh();
    return finder;
}

}  // namespace engine

/*
 * Reports each change of the box, its carving, its pose or its enabled state to the navigation
 * world under one lasting id.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/navigation_world.h"

namespace engine {

REGISTER_TYPE(NavMeshObstacle);

void NavMeshObstacle::Describe(Schema<NavMeshObstacle>& schema) {
    schema.Field("center", &NavMeshObstacle::center);
    schema.Field("size", &NavMeshObstacle::size);
    schema.Field("carving", &NavMeshObstacle::carving);
}

void NavMeshObstacle::SetBox(Vec3 newCenter, Vec3 newSize) {
    center = newCenter;
    size = newSize;
    NoteChange();
}

void NavMeshObstacle::SetCarving(bool value) {
    carving = value;
    NoteChange();
}

Shape NavMeshObstacle::WorldShape() const {
    return Shape::Box(Object().TransformPoint(center), size * Object().Scale(), Object().Rotation());
}

void NavMeshObstacle::NoteChange() {
    // An obstacle that has yet to be active has nothing to report. Once it has an id it reports
    // even while inactive, or the world would not hear of its being switched off.
    if (id == 0 && !IsActiveAndEnabled()) return;
    auto& world = PerRuntime<NavigationWorld>();
    if (id == 0) id = world.NewObstacleId();
    world.NoteObstacle(id, *this);
}

}  // namespace engine

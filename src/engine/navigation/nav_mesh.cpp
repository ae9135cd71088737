/*
 * Answers queries with the path finder of the runtime's navigation world, which the first query
 * creates if nothing else has done so.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/navigation_world.h"

namespace engine::NavMesh {

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas) {
    return PerRuntime<NavigationWorld>().Finder().Nearest(point, maxDistance, areas);
}

NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas) {
    return PerRuntime<NavigationWorld>().Finder().Find(from, to, areas);
}

}  // namespace engine::NavMesh

#pragma once

#include "engine/core/system.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/path_finder.h"
#include "engine/physics/collider.h"

namespace engine {

/// Keeps the navigation mesh in step with the scene. It only notes changes until somebody asks for a path.
class NavigationWorld : public Trackable {
public:
    NavigationWorld();

    /// Over the mesh as the scene stands now.
    PathFinder& Finder();

    NavSurface::Id NewObstacleId() { return ++lastObstacleId; }
    /// The obstacle came, changed or went.
    void NoteObstacle(NavSurface::Id id, NavMeshObstacle& obstacle) { changedObstacles[id] = obstacle; }

private:
    void NoteCollider(Collider& collider);

    NavSurface surface;
    PathFinder finder;
    std::map<NavSurface::Id, Ref<Collider>> changedColliders;
    std::map<NavSurface::Id, Ref<NavMeshObstacle>> changedObstacles;
    NavSurface::Id lastObstacleId = 0;
};

}  // namespace engine

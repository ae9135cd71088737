#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object along paths, without a body: nothing stops it but the mesh. Switching it off ends the walk.
class NavMeshAgent : public Component {
public:
    static void Describe(Schema<NavMeshAgent>& schema);

    /// Sets off for the nearest place to `destination` that it can reach. False when there is no way at all.
    bool SetDestination(Vec3 destination);
    Vec3 Velocity() const { return velocity; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

private:
    void OnUpdate() override;
    void OnDisable() override;
    Vec3 Advance(Vec3 position, float distance);

    float speed = 3.5f;
    float acceleration = 12;
    float angularSpeed = 540;  ///< Degrees a second.
    float stoppingDistance = 0;

    std::vector<Vec3> cornersAhead;
    Vec3 velocity;
    float currentSpeed = 0;
};

}  // namespace engine

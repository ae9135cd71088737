/*
 * Moves an object along the corners of a path. SetDestination stores the corners, and each
 * OnUpdate picks a speed, lets Advance use up corners, puts the result on the ground and turns the
 * object the way it went. Distances along the path are measured flat, so height differences do not
 * change the pace.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/raycast.h"

namespace engine {
namespace {

/// How far the agent and its destination may be from the mesh.
constexpr float kSearchDistance = 10;
constexpr float kGroundSearch = 0.6f;

/// The mesh knows heights only roughly.
Vec3 OnGround(Vec3 position) {
    // The ray starts 0.6 above the position and ends 0.6 below it; with no hit the mesh's height
    // stands.
    const auto ground = Physics::Raycast({position + kUp * kGroundSearch, -kUp}, 2 * kGroundSearch, {Layer::Default});
    return ground ? ground->point : position;
}

}  // namespace

REGISTER_TYPE(NavMeshAgent);

void NavMeshAgent::Describe(Schema<NavMeshAgent>& schema) {
    schema.Field("speed", &NavMeshAgent::speed);
    schema.Field("acceleration", &NavMeshAgent::acceleration);
    schema.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    schema.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    const std::optional<Vec3> from = NavMesh::SamplePosition(Object().Position(), kSearchDistance);
    const std::optional<Vec3> to = NavMesh::SamplePosition(destination, kSearchDistance);
    cornersAhead = from && to ? NavMesh::CalculatePath(*from, *to).corners : std::vector<Vec3>();
    return !cornersAhead.empty();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 last = Object().Position();
    for (Vec3 corner : cornersAhead) distance += Length(Flat(corner - std::exchange(last, corner)));
    return distance;
}

void NavMeshAgent::OnUpdate() {
    const float delta = Time::Delta();
    const float room = std::max(RemainingDistance() - stoppingDistance, 0.0f);
    // The highest speed from which the agent can still stop in the room left. With the default 12
    // and 3.5, braking begins at 3.5 * 3.5 / 24, about 0.5 units before the end.
    const float brakingSpeed = std::sqrt(2 * acceleration * room);
    currentSpeed = std::min({currentSpeed + acceleration * delta, speed, brakingSpeed});
    velocity = kZero;
    // Covers arrival and a frame without game time, for which the division by `delta` below would
    // fail.
    if (currentSpeed * delta == 0) return;

    SceneObject& object = Object();
    const Vec3 start = object.Position();
    object.SetPosition(OnGround(Advance(start, std::min(currentSpeed * delta, room))));
    velocity = Flat(object.Position() - start) / delta;
    if (Normalized(velocity) == kZero) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(velocity), angularSpeed * delta));
}

Vec3 NavMeshAgent::Advance(Vec3 position, float distance) {
    while (!cornersAhead.empty()) {
        const float leg = Length(Flat(cornersAhead.front() - position));
        // A leg longer than `distance` is longer than 0, so the division holds. With legs of 1 and
        // 4 and a distance of 2, the first corner is dropped and the agent goes a quarter of the
        // second leg.
        if (leg > distance) return Lerp(position, cornersAhead.front(), distance / leg);
        distance -= leg;
        position = cornersAhead.front();
        cornersAhead.erase(cornersAhead.begin());
    }
    return position;
}

void NavMeshAgent::OnDisable() {
    cornersAhead.clear();
    velocity = kZero;
    currentSpeed = 0;
}

}  // namespace engine

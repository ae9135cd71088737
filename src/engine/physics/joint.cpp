/*
 * Describes the joints' fields, hands a joint to DynamicsWorld when it is switched on, and works
 * out the force of a spring. DynamicsWorld calls Force once a step and applies the result to the
 * bodies, so nothing here touches them.
 */
#include "engine/physics/joint.h"

#include "engine/core/time.h"
#include "engine/physics/dynamics_world.h"

namespace engine {

REGISTER_TYPE(SpringJoint);

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("connectedBody", &Joint::connectedBody);
    schema.Field("axis", &Joint::axis);
    schema.Field("anchor", &Joint::anchor);
    schema.Field("connectedAnchor", &Joint::connectedAnchor);
    schema.Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
    schema.Field("breakForce", &Joint::breakForce);
    schema.Field("breakTorque", &Joint::breakTorque);
    schema.Field("enableCollision", &Joint::enableCollision);
    schema.Field("enablePreprocessing", &Joint::enablePreprocessing);
    schema.Field("massScale", &Joint::massScale);
    schema.Field("connectedMassScale", &Joint::connectedMassScale);
}

void Joint::OnEnable() {
    // Only queues the joint; the next physics step connects it, and sets an automatic anchor anew
    // each time.
    PerRuntime<DynamicsWorld>().Add(*this);
}

void SpringJoint::Describe(Schema<SpringJoint>& schema) {
    schema.Base<Joint>();
    schema.Field("spring", &SpringJoint::spring);
    schema.Field("damper", &SpringJoint::damper);
    schema.Field("minDistance", &SpringJoint::minDistance);
    schema.Field("maxDistance", &SpringJoint::maxDistance);
    schema.Field("tolerance", &SpringJoint::tolerance);
}

Vec3 SpringJoint::Force(Vec3 offset, Vec3 velocity, float mass) const {
    const float distance = Length(offset);
    // Signed distance to the range: for 1 to 3, a distance of 5 gives 2 (pull), 0.5 gives -0.5
    // (push). The inner max keeps the clamp valid when maxDistance is below minDistance.
    const float stretch = distance - std::clamp(distance, minDistance, std::max(minDistance, maxDistance));
    if (std::abs(stretch) <= tolerance) return kZero;

    // More than this would overshoot within one step, and build up.
    const float limit = enablePreprocessing ? mass / (2 * Time::kPhysicsStep) : kUnbreakable;
    const Vec3 along = Normalized(offset);
    // For mass 1 and a step of 0.02 the limit is 25, which caps the damper at 25 and the spring at
    // 1250.
    return along *
           (std::min(spring, limit / Time::kPhysicsStep) * stretch + std::min(damper, limit) * Dot(velocity, along));
}

}  // namespace engine

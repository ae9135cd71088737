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
    const float stretch = distance - std::clamp(distance, minDistance, std::max(minDistance, maxDistance));
    if (std::abs(stretch) <= tolerance) return kZero;

    // Solving for the force at the end of the step, instead of at its start, cannot blow up.
    const float lookAhead = enablePreprocessing ? Time::kPhysicsStep : 0;
    const float resistance = damper + spring * lookAhead;
    const Vec3 along = Normalized(offset);
    return along * (spring * stretch + resistance * Dot(velocity, along)) / (1 + lookAhead * resistance / mass);
}

Joint& CopyJoint(SceneObject& destination, const Joint& source) {
    auto& copy = static_cast<Joint&>(destination.AddComponent(source.Type()));
    source.Type().CopyFields(dynamic_cast<const void*>(&source), dynamic_cast<void*>(&copy));
    copy.connectedBody = nullptr;
    return copy;
}

}  // namespace engine

/*
 * Describes and checks a rigid body's settings, and queues it for DynamicsWorld when it is
 * switched on.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/dynamics_world.h"

namespace engine {

REGISTER_TYPE(Rigidbody);

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
    schema.Field("mass", &Rigidbody::mass);
    schema.Field("drag", &Rigidbody::drag);
    schema.Field("angularDrag", &Rigidbody::angularDrag);
    schema.Field("useGravity", &Rigidbody::useGravity);
}

void Rigidbody::Validate() const {
    // Bullet takes mass 0 to mean a static body, which would not fall.
    if (mass <= 0) throw std::invalid_argument("a rigid body needs a mass above 0");
}

void Rigidbody::OnEnable() {
    PerRuntime<DynamicsWorld>().Add(*this);
}

}  // namespace engine

#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets an object fall, tumble and be pushed. Its shape is that of the solid colliders on it and below it at its first
/// physics step, and its centre of mass is the object's position.
class Rigidbody : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);

    float Mass() const { return mass; }
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    /// Radians a second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value) { angularVelocity = value; }
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

private:
    friend class DynamicsWorld;

    void Validate() const override;
    void OnEnable() override;

    float mass = 1;
    float drag = 0;  ///< The share of its speed that it loses in a second.
    float angularDrag = 0.05f;
    bool useGravity = true;

    Vec3 velocity;
    Vec3 angularVelocity;
};

}  // namespace engine

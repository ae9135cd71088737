#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets an object fall, tumble and be pushed. Its shape is that of the solid colliders on it and below it at its first
/// physics step, and its centre of mass is the object's position.
class Rigidbody : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);

    float Mass() const { return mass; }

private:
    friend class DynamicsWorld;

    void Validate() const override;
    void OnEnable() override;

    float mass = 1;
    float drag = 0;  ///< The share of its speed that it loses in a second.
    float angularDrag = 0.05f;
    bool useGravity = true;

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second.
};

}  // namespace engine

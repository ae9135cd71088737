#pragma once

#include <limits>

#include "engine/physics/rigidbody.h"

namespace engine {

/// Ties the rigid body of its object to another one, or to a point of the world.
class Joint : public Component {
public:
    static void Describe(Schema<Joint>& schema);

    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    /// The force on its own anchor, from where the other anchor is and how that moves, both relative to its own.
    /// `mass` is that of the two bodies against each other.
    virtual Vec3 Force(Vec3 offset, Vec3 velocity, float mass) const = 0;

    Ref<Rigidbody> connectedBody;
    Vec3 axis = kRight;  ///< For a kind of joint that turns about one.
    Vec3 anchor;
    Vec3 connectedAnchor;  ///< In the connected body's space; in the world's without one.
    /// Puts `connectedAnchor` where `anchor` is when the joint starts.
    bool autoConfigureConnectedAnchor = true;
    float breakForce = kUnbreakable;
    float breakTorque = kUnbreakable;
    bool enableCollision = false;  ///< Between the two bodies.
    /// Softens the joint as far as it takes to keep the physics step stable.
    bool enablePreprocessing = true;
    float massScale = 1;  ///< Multiplies what the joint does to its own body.
    float connectedMassScale = 1;

private:
    void OnEnable() override;
};

/// Pulls and pushes its anchors back into a range of distances.
class SpringJoint : public Joint {
public:
    static void Describe(Schema<SpringJoint>& schema);

    Vec3 Force(Vec3 offset, Vec3 velocity, float mass) const override;

    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
    float tolerance = 0.025f;  ///< How far outside the range it still rests.
};

}  // namespace engine

/*
 * Moves a character's capsule through the solids around it and writes the result back to its
 * object. `Move` gathers nearby shapes from the physics world, frees the body if it is stuck, lets
 * `CharacterMotor` do the sliding, then keeps the footing for the next move.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Farther than this from where its last move ended, it was put there and has lost its footing.
constexpr float kDisplaced = 0.01f;

Bounds Grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

}  // namespace

REGISTER_TYPE(CharacterController);

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Field("radius", &CharacterController::radius);
    schema.Field("height", &CharacterController::height);
    schema.Field("stepOffset", &CharacterController::stepOffset);
    schema.Field("slopeLimit", &CharacterController::slopeLimit);
    schema.Field("blockedBy", &CharacterController::blockedBy);
    schema.Base<Collider>();
}

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return;
    Vec3 start = Object().Position() + Center();
    // Without footing the motor neither steps up nor follows the ground down a slope.
    if (Distance(start, lastFeet) > kDisplaced) groundHeight.reset();

    CharacterBody body = Body();
    const float stride = Length(motion) + kDisplaced;
    // A motion of 0.1 gives a stride of 0.11 and, with a step of 0.4, looks 0.73 up and down.
    const Vec3 reach(stride, stepOffset + 3 * stride, stride);
    GatherSolids(Grown(body.ShapeAt(start).WorldBounds(), reach));
    if (CharacterMotor(body, nearbySolids).IsStuck(start)) {
        // `Unstick` may lift the body by `kMaxLift`, so the solids up there are needed too.
        GatherSolids(Grown(body.ShapeAt(start).WorldBounds(), reach + height + CharacterMotor::kMaxLift));
        start = CharacterMotor(body, nearbySolids).Unstick(start);
    }
    // The motor only views `nearbySolids`, so a new one is made after each gathering.
    lastFeet = CharacterMotor(body, nearbySolids).Move(start, motion);

    groundHeight = body.groundHeight;
    // Measured from the freed start, so being pushed out of a solid does not count as speed.
    velocity = Time::Delta() > 0 ? (lastFeet - start) / Time::Delta() : kZero;
    if (lastFeet - Center() != Object().Position()) Object().SetPosition(lastFeet - Center());
}

void CharacterController::SetBlockedBy(engine::Layer solids, bool blocked) {
    blocked ? blockedBy.Add(solids) : blockedBy.Remove(solids);
}

Shape CharacterController::WorldShape() const {
    return Body().ShapeAt(Object().Position() + Center());
}

void CharacterController::OnDisable() {
    groundHeight.reset();
    velocity = kZero;
    Collider::OnDisable();
}

void CharacterController::GatherSolids(const Bounds& reach) {
    nearbySolids.clear();
    for (const ShapeTree::Entry* entry : PerRuntime<PhysicsWorld>().Near(reach)) {
        const Collider& other = *entry->collider;
        if (other.IsTrigger() || !blockedBy.Contains(other.Layer()) || Ignores(other)) continue;
        if (!other.Object().IsWithin(Object())) nearbySolids.push_back(entry->shape);
    }
}

}  // namespace engine

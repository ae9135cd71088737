#pragma once

#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule whose foot is the object's position, whatever the object's rotation and scale. It moves only
/// when told to: sliding along walls, up steps and slopes, and keeping to the ground on the way down.
class CharacterController : public Collider {
public:
    static void Describe(Schema<CharacterController>& schema);

    CharacterController() : Collider(Layer::Character) {}

    /// Moves as far as it can. Nothing happens while it is switched off.
    void Move(Vec3 motion);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return groundHeight.has_value(); }
    /// What came of the last move, over its frame's time.
    Vec3 Velocity() const { return velocity; }

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    float Height() const { return height; }
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float value) { stepOffset = value; }
    /// Whether the solids of a layer stop it.
    void SetBlockedBy(engine::Layer solids, bool blocked);

    Shape WorldShape() const override;

private:
    void OnDisable() override;

    CharacterBody Body() const { return {radius, height, stepOffset, slopeLimit, groundHeight}; }
    void GatherSolids(const Bounds& reach);

    float radius = 0.35f;
    float height = 1.7f;
    float stepOffset = 0.4f;
    float slopeLimit = 50;
    LayerMask blockedBy{Layer::Default, Layer::Character, Layer::Shore, Layer::Barrier};

    std::optional<float> groundHeight;
    Vec3 velocity;
    Vec3 lastFeet;
    std::vector<Shape> nearbySolids;
};

}  // namespace engine

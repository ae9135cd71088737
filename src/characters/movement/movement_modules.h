#pragma once

#include "foundation/prelude.h"

namespace game {

class PlayerMovement;

/// One way for a unit to get about. `PlayerMovement` owns the modes and runs one at a time.
class PlayerMovementModuleBase {
public:
    static void Describe(Schema<PlayerMovementModuleBase>& schema);

    void Initialize(PlayerMovement& owner) { playerMovement = &owner; }
    virtual void UpdateMovement(Vec3 input) = 0;

protected:
    ~PlayerMovementModuleBase() = default;

    PlayerMovement& Unit() const { return *playerMovement; }
    void ProceedGravity();
    /// One frame's move at that velocity, with gravity and the unit's additional force.
    void Move(Vec3 velocity) const;
    /// One frame's turn.
    void TurnToward(Quat rotation) const;
    /// Moves at the unit's speed as the input asks, and turns toward `facing` while it gets anywhere.
    void Stride(Vec3 input, Quat facing) const;

private:
    float rotationSpeed = 90;  ///< Degrees a second.
    float gravityValue = -9.81f;

    PlayerMovement* playerMovement = nullptr;
    Vec3 gravityVelocity;
};

/// Walking.
class CharacterMovementModule final : public PlayerMovementModuleBase {
public:
    void UpdateMovement(Vec3 input) override;
};

/// Climbing stairs, which always face the camera. It ends at their top, or on the ground on the way down.
class VerticalCharacterMovementModule final : public PlayerMovementModuleBase {
public:
    /// Begins a new climb.
    void SetDefaultPreviousInput() { previousInput.reset(); }
    void UpdateMovement(Vec3 input) override;

private:
    void Descend();
    void Ascend();
    void ChangeMovementModule();

    std::optional<Vec3> previousInput;
};

}  // namespace game

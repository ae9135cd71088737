#pragma once

#include "characters/boat/boat_movement_module.h"
#include "characters/movement/fall_module.h"
#include "characters/movement/movement_modules.h"
#include "characters/upgrades/upgrades_helper.h"
#include "foundation/prelude.h"

namespace engine {
class CharacterController;
class Joystick;
}  // namespace engine

namespace game {

class InGameControllerBase;
class Stairs;

/// Moves a walking unit, the player or any other. It hands each frame's input, from the joystick or from a mind on the
/// unit, to the active mode: walking, climbing or sailing.
class PlayerMovement : public Component {
public:
    /// After the minds that write its input.
    static constexpr int kExecutionOrder = -5;

    static void Describe(Schema<PlayerMovement>& schema);

    engine::CharacterController& CharacterController() const { return *characterController; }
    Vec3 Velocity() const;
    /// Units a second, with the upgrade and the multiplier.
    float CurrentSpeed() const;
    void SetSpeedMultiplier(float multiplier) { lastSpeedMultiplier = multiplier; }

    /// Whether the joystick steers. Otherwise an input that is written counts for one frame.
    bool ApplyUserControls() const { return applyUserControls; }
    void SetApplyUserControls(bool value);
    Vec3 InputDirection() const { return inputDirection; }
    void SetInputDirection(Vec3 value) { inputDirection = value; }
    bool HasInput() const;
    /// Walking and climbing ignore the input; gravity and the additional force still apply.
    bool DisableInput() const { return disableInput; }
    void SetDisableInput(bool value) { disableInput = value; }
    /// A velocity that is added to every move.
    Vec3 AdditionalForce() const { return additionalForce; }
    void SetAdditionalForce(Vec3 value) { additionalForce = value; }

    /// Puts the unit there, and holds it there until the next physics step.
    void TeleportTo(Vec3 position);

    const PlayerMovementModuleBase* ActiveMovementModule() const { return activeMovementModule; }
    bool OnBoat() const { return activeMovementModule == &boatMovementModule; }
    bool IsClimbing() const { return activeMovementModule == &verticalCharacterMovementModule; }
    /// Those that it is climbing.
    Ref<game::Stairs> Stairs() const { return stairs; }
    void ActivateCharacterMovementModule();
    void ActivateBoatMovementModule(BoatController& boat);
    void ActivateVerticalCharacterMovementModule(Ref<game::Stairs> climbed);

    /// While it is set, the joystick's vertical axis means up and down.
    void ChangeVerticalMovement(bool value) { isVerticalMovement = value; }
    Vec3 GetJoystickVector(const Joystick* stick) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    Vec3 ReadUserInput() const;
    void Activate(PlayerMovementModuleBase& module);

    float speed = 3;
    bool applyUserControls = true;
    FallModule fallModule;
    CharacterMovementModule characterMovementModule;
    BoatMovementModule boatMovementModule;
    VerticalCharacterMovementModule verticalCharacterMovementModule;

    Ref<Joystick> joystick;
    Ref<engine::CharacterController> characterController;
    Ref<InGameControllerBase> inGameController;
    UpgradesHelper upgradesHelper;
    PlayerMovementModuleBase* activeMovementModule = &characterMovementModule;
    Ref<game::Stairs> stairs;
    std::optional<Vec3> teleportPosition;
    Vec3 inputDirection;
    Vec3 additionalForce;
    float lastSpeedMultiplier = 1;
    bool isVerticalMovement = false;
    bool disableInput = false;
};

}  // namespace game

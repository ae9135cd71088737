/*
 * Turns one frame's input into a move and a turn of the unit. Walking builds up gravity and then
 * strides, while climbing strides first and then checks whether the climb has ended, in which case
 * it hands the unit back to walking. Speed, additional force and the character controller are read
 * from the owning PlayerMovement, so Initialize must come before any update.
 */
#include "characters/movement/movement_modules.h"

#include "characters/movement/player_movement.h"
#include "characters/movement/unit_movement_states_controller.h"
#include "engine/physics/character_controller.h"
#include "world/landscape/stairs.h"

namespace game {
namespace {

constexpr float kMinSpeedToTurn = 0.02f;

}  // namespace

void PlayerMovementModuleBase::Describe(Schema<PlayerMovementModuleBase>& schema) {
    schema.Field("rotationSpeed", &PlayerMovementModuleBase::rotationSpeed);
    schema.Field("gravityValue", &PlayerMovementModuleBase::gravityValue);
}

void PlayerMovementModuleBase::ProceedGravity() {
    if (Unit().CharacterController().IsGrounded()) {
        // Fall speed must not pile up while the unit stands, or it would drop at full speed from
        // the next edge.
        gravityVelocity.y = std::max(gravityVelocity.y, 0.0f);
    } else {
        gravityVelocity.y += gravityValue * Time::Delta();
    }
}

void PlayerMovementModuleBase::Move(Vec3 velocity) const {
    Unit().CharacterController().Move((velocity + gravityVelocity + Unit().AdditionalForce()) * Time::Delta());
}

void PlayerMovementModuleBase::TurnToward(Quat rotation) const {
    SceneObject& object = Unit().Object();
    object.SetRotation(RotateTowards(object.Rotation(), rotation, rotationSpeed * Time::Delta()));
}

void PlayerMovementModuleBase::Stride(Vec3 input, Quat facing) const {
    // Input longer than 1 is cut to length 1 and shorter input keeps its length: (3, 0, 4) becomes
    // (0.6, 0, 0.8), while a length of 0.5 gives half speed.
    const Vec3 wish = Unit().DisableInput() ? kZero : Normalized(input) * std::min(Length(input), 1.0f);
    Move(wish * Unit().CurrentSpeed());
    // The speed tested is the one the controller reports, not the one asked for, so a unit held in
    // place keeps its facing. The test of `wish` also keeps a facing made from zero input from
    // being used.
    if (wish != kZero && Length(Unit().Velocity()) > kMinSpeedToTurn) TurnToward(facing);
}

void CharacterMovementModule::UpdateMovement(Vec3 input) {
    ProceedGravity();
    Stride(input, LookRotation(Flat(input)));
}

void VerticalCharacterMovementModule::UpdateMovement(Vec3 input) {
    // ProceedGravity is not called here, so gravity does not pull a climber down when the input is
    // zero.
    Stride(input, Quat());
    if (input.y < 0) Descend();
    if (input.y > 0) Ascend();
    previousInput = input;
}

void VerticalCharacterMovementModule::Descend() {
    const CharacterController& controller = Unit().CharacterController();
    // `previousInput` is empty only in the first update of a climb. If that update already asks
    // for down, the unit is put on the rungs, and the test for the ground waits for a later
    // update, so ground at the top does not end the climb at once.
    if (previousInput) {
        if (controller.IsGrounded()) ChangeMovementModule();
    } else if (const Ref<Stairs> stairs = Unit().Stairs()) {
        // Coming from above, it swings over the edge onto the rungs.
        Vec3 position = Unit().Object().Position();
        position.z = stairs->Object().Position().z - controller.Radius();
        Unit().Object().SetPosition(position);
    }
}

void VerticalCharacterMovementModule::Ascend() {
    const Ref<Stairs> stairs = Unit().Stairs();
    if (!stairs) return Log::Warning("Stairs not found");
    if (Unit().Object().Position().y >= stairs->TopTransform().Position().y) ChangeMovementModule();
}

void VerticalCharacterMovementModule::ChangeMovementModule() {
    // Ends all that marks a climb: the vertical reading of the joystick, the active mode together
    // with its stairs, and the climb state, if the unit has a component for it.
    Unit().ChangeVerticalMovement(false);
    Unit().ActivateCharacterMovementModule();
    if (const auto states = Unit().GetComponent<UnitMovementStatesController>()) states->SetClimbState(false);
}

}  // namespace game

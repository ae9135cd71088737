/*
 * Moves a unit once a frame. OnUpdate lets a pending teleport and then a rescue from a fall go
 * first; otherwise it settles the input and passes it to the one active module, which calls back
 * for speed, force and the character controller. The input comes from the joystick while user
 * controls apply, and otherwise from SetInputDirection, which has to be called anew for each
 * frame. Changes of mode go through Activate, so the stairs and the water layer follow the mode.
 */
#include "characters/movement/player_movement.h"

#include "engine/physics/character_controller.h"
#include "engine/ui/joystick.h"
#include "foundation/levels/in_game_controller_base.h"

namespace game {
namespace {

/// Any larger deflection of the joystick asks for full speed.
constexpr float kFullSpeedDeflection = 0.01f;
constexpr float kMinSqrInput = 1e-10f;

}  // namespace

REGISTER_TYPE(PlayerMovement);

void PlayerMovement::Describe(Schema<PlayerMovement>& schema) {
    schema.Field("speed", &PlayerMovement::speed);
    schema.Field("applyUserControls", &PlayerMovement::applyUserControls);
    schema.Field("fallModule", &PlayerMovement::fallModule);
    schema.Field("characterMovementModule", &PlayerMovement::characterMovementModule);
    schema.Field("boatMovementModule", &PlayerMovement::boatMovementModule);
    schema.Field("verticalCharacterMovementModule", &PlayerMovement::verticalCharacterMovementModule);
}

Vec3 PlayerMovement::Velocity() const {
    return characterController->Velocity();
}

float PlayerMovement::CurrentSpeed() const {
    // The upgrade's value is a fraction of the base speed: with speed 3, value 0.2 and multiplier
    // 1 the result is 3.6.
    return lastSpeedMultiplier * (speed + speed * upgradesHelper.UpgradedValue());
}

void PlayerMovement::SetApplyUserControls(bool value) {
    applyUserControls = value;
    // Otherwise the joystick's last reading would pass for a written input in the next update.
    if (!value) inputDirection = kZero;
}

bool PlayerMovement::HasInput() const {
    // Both sides are squared, so the limit stands for a length of 0.00001.
    return SqrLength(inputDirection) >= kMinSqrInput;
}

void PlayerMovement::TeleportTo(Vec3 position) {
    // Remembered as well as applied, so that OnUpdate can restore it and skip all movement until
    // OnPhysicsStep clears it.
    teleportPosition = position;
    Object().SetPosition(position);
}

void PlayerMovement::ActivateCharacterMovementModule() {
    Activate(characterMovementModule);
}

void PlayerMovement::ActivateBoatMovementModule(BoatController& boat) {
    Activate(boatMovementModule);
    boatMovementModule.Activate(boat);
}

void PlayerMovement::ActivateVerticalCharacterMovementModule(Ref<game::Stairs> climbed) {
    // Activate drops the stairs, so the new ones can be stored only after it.
    Activate(verticalCharacterMovementModule);
    verticalCharacterMovementModule.SetDefaultPreviousInput();
    stairs = climbed;
}

void PlayerMovement::Activate(PlayerMovementModuleBase& module) {
    activeMovementModule = &module;
    stairs = nullptr;
    // OnBoat reads the mode assigned above, so this has to come after it.
    characterController->SetBlockedBy(Layer::Water, OnBoat());
}

Vec3 PlayerMovement::GetJoystickVector(const Joystick* stick) const {
    if (!stick) return kZero;
    const Vec2 output = stick->Direction();
    // On a climb the stick's sideways part is dropped; otherwise its y becomes z on the ground
    // plane.
    return isVerticalMovement ? Vec3(0, output.y, 0) : Vec3(output.x, 0, output.y);
}

void PlayerMovement::OnCreate() {
    // The modes first: they cannot fail, and the unit moves with them even where the game's services are missing.
    characterMovementModule.Initialize(*this);
    boatMovementModule.Initialize(*this);
    verticalCharacterMovementModule.Initialize(*this);
    fallModule.Initialize(Object());
    characterController = GetComponent<engine::CharacterController>();
    inGameController = FindComponent<InGameControllerBase>();
    upgradesHelper.Initialize(UpgradeType::Speed, nullptr, Object());
}

void PlayerMovement::OnStart() {
    // A joystick that is hidden at the start has to be found too.
    joystick = FindComponent<Joystick>(Inactive::Include);
}

void PlayerMovement::OnPhysicsStep() {
    if (teleportPosition) Object().SetPosition(*teleportPosition);
    teleportPosition.reset();
}

void PlayerMovement::OnUpdate() {
    if (teleportPosition) return Object().SetPosition(*teleportPosition);
    // After a rescue the module does not run in this frame, so nothing moves the unit off its new
    // place.
    if (fallModule.TrySave(Time::Delta())) return;
    if (applyUserControls) inputDirection = ReadUserInput();
    activeMovementModule->UpdateMovement(inputDirection);
    // A written input is used up here; a unit whose mind writes nothing more stops in the next
    // frame.
    if (!applyUserControls) inputDirection = kZero;
}

Vec3 PlayerMovement::ReadUserInput() const {
    // Outside play the input is zero, but the active module still runs, so a walking unit goes on
    // falling.
    if (!inGameController || inGameController->GameState() != GameState::InGame) return kZero;
    const Vec3 input = GetJoystickVector(joystick.Get());
    // A deflection of (0.3, 0.4) becomes (0.6, 0, 0.8) when walking and (0, 1, 0) when climbing.
    // Up to the limit the input is passed on as it is, so a zero vector is never normalized.
    return Length(input) > kFullSpeedDeflection ? Normalized(input) : input;
}

}  // namespace game

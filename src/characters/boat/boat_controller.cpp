/*
 * Hands a player over between walking and sailing. A unit that enters the trigger is kept in
 * lastUnit and brings up the button, whose press calls Mount. Mount hides the boat and switches
 * the unit to the boat movement module, which calls TryUnmount when the player lets go. If that
 * finds a landing, Unmount brings the boat back at the spot the player sailed to. isMounted
 * separates the two states and guards every change between them.
 */
#include "characters/boat/boat_controller.h"

#include "characters/animation/character_animator_controller.h"
#include "characters/boat/vehicles_mount_button.h"
#include "characters/movement/player_movement.h"
#include "characters/upgrades/user_unit.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/raycast.h"
#include "interface/widgets/ui_object_infos_panel.h"

namespace game {
namespace {

// Starts at both mounting and landing, and holds back both Mount and TryUnmount: after boarding at
// 10.0, a release at 10.2 does nothing.
constexpr float kMountCooldown = 0.25f;
constexpr float kFloatHeight = 0.35f;
constexpr float kSeatHeight = 0.25f;
constexpr float kSurfaceRayHeight = 2;
constexpr float kSurfaceRayLength = 5;
constexpr int kSeatHoldFrames = 2;

/// This near to walkable ground, the boat has run aground.
constexpr float kAgroundDistance = 0.5f;
constexpr float kShoreSearchDistance = 25;
/// The inner face of the shore is looked for from this far inland.
constexpr float kInlandLookout = 2;
constexpr float kLandingInset = 0.4f;

}  // namespace

REGISTER_TYPE(BoatController);

void BoatController::Describe(Schema<BoatController>& schema) {
    schema.Field("mountButtonTemplate", &BoatController::mountButtonTemplate).Required();
    schema.Field("selfCollider", &BoatController::selfCollider).Required();
    schema.Field("objectVisual", &BoatController::objectVisual).Required();
    schema.Field("waterObstacleLayer", &BoatController::waterObstacleLayer);
    schema.Field("minDistanceToLandOut", &BoatController::minDistanceToLandOut);
}

void BoatController::Mount() {
    if (isMounted || !lastUnit || Time::Now() < nextAllowMountTime) return;
    nextAllowMountTime = Time::Now() + kMountCooldown;
    isMounted = true;
    selfCollider->SetEnabled(false);
    ShowButton(false);

    StartRoutine(HoldOnSeat(AboveSurface(kSeatHeight)));
    lastUnit->Object().SetRotation(Object().Rotation());
    lastUnit->GetComponent<CharacterAnimatorController>()->SetMountedState(CharacterAnimatorType::BoatMounted);
    lastUnit->GetComponent<PlayerMovement>()->ActivateBoatMovementModule(*this);
    Deactivate();
}

// Teleports in frames 0, 1 and 2, three times in all, so whatever else moves the player in that
// time is overridden.
Routine BoatController::HoldOnSeat(Vec3 seat) {
    for (int frame = 0; frame <= kSeatHoldFrames; ++frame) {
        lastUnit->GetComponent<PlayerMovement>()->TeleportTo(seat);
        co_await NextFrame();
    }
}

void BoatController::TryUnmount(Vec3 position) {
    if (!isMounted || !lastUnit || Time::Now() < nextAllowMountTime) return;
    if (NavMesh::SamplePosition(position, kAgroundDistance)) {
        Log::Error("Error while unmouting!");
        Unmount(position);
        // Must follow Unmount, which leaves the boat at the player's position; a boat that ran
        // aground goes back to its start instead.
        Object().SetPosition(boatStartPosition);
    } else if (const std::optional<Vec3> landing = FindLanding(position)) {
        Unmount(*landing);
    }
}

// Works along the line from the player to the nearest walkable point. Say the player is at 0, the
// shore's faces are at 2 and 3, and the land point is at 3.5. The first ray hits at 2, within the
// default limit of 2.5; the second starts at 5.5, looks back and hits 3; the landing is at 3.4. A
// miss at any step means no landing.
std::optional<Vec3> BoatController::FindLanding(Vec3 position) const {
    const std::optional<Vec3> land = NavMesh::SamplePosition(position, kShoreSearchDistance);
    if (!land) return std::nullopt;
    const Vec3 inland = Normalized(*land - position);
    const auto shore = Physics::Raycast({position + kUp, inland}, Distance(position, *land), waterObstacleLayer);
    if (!shore || Length(Flat(shore->point - position)) >= minDistanceToLandOut) return std::nullopt;

    const Ray back{*land + kUp + inland * kInlandLookout, -inland};
    const auto innerFace = Physics::Raycast(back, Physics::kEndless, waterObstacleLayer);
    if (!innerFace) return std::nullopt;
    return Flat(innerFace->point + inland * kLandingInset) + kUp * std::max(position.y, land->y);
}

void BoatController::Unmount(Vec3 landing) {
    if (!isMounted) return;
    nextAllowMountTime = Time::Now() + kMountCooldown;
    selfCollider->SetEnabled(true);
    // Read before the teleport below, so the boat stays where the player stopped sailing and only
    // the player goes ashore.
    Object().SetPosition(lastUnit->Object().Position() + kUp * kFloatHeight);
    Object().SetRotation(lastUnit->Object().Rotation());

    PlayerMovement& movement = *lastUnit->GetComponent<PlayerMovement>();
    movement.ActivateCharacterMovementModule();
    lastUnit->GetComponent<CharacterAnimatorController>()->RemoveMountedState(CharacterAnimatorType::BoatMounted);
    Activate();
    movement.TeleportTo(landing);
    isMounted = false;
    ShowButton(true);
}

void BoatController::OnCreate() {
    if (const auto panel = FindComponent<UiObjectInfosPanel>()) {
        mountButton = panel->AddElement<VehiclesMountButton>(mountButtonTemplate, Object(), true);
        mountButton->Initialize(*this);
        mountButton->HideImmediatelly();
    }
}

void BoatController::OnStart() {
    Object().SetPosition(AboveSurface(kFloatHeight));
    // Taken after the move, so a boat that is sent back here already has its floating height.
    boatStartPosition = Object().Position();
}

void BoatController::OnTriggerEnter(Collider& other) {
    const Ref<UserUnit> player = other.GetComponent<UserUnit>();
    if (!player || isMounted) return;
    lastUnit = player;
    ShowButton(true);
}

void BoatController::OnTriggerExit(Collider& other) {
    if (other.GetComponent<UserUnit>() && !isMounted) ShowButton(false);
}

void BoatController::SetShown(bool shown) {
    SetEnabled(shown);
    objectVisual->SetActive(shown);
}

void BoatController::ShowButton(bool shown) const {
    if (mountButton) shown ? mountButton->Show() : mountButton->Hide();
}

// The ray runs from 2 above the boat to 3 below it and passes over hits on the shore layers, so a
// bank does not count as the surface. With no other hit the position comes back unchanged, without
// the height.
Vec3 BoatController::AboveSurface(float height) const {
    const Ray down{Object().Position() + kUp * kSurfaceRayHeight, -kUp};
    for (const RaycastHit& hit : Physics::RaycastAll(down, kSurfaceRayLength)) {
        if (!waterObstacleLayer.Contains(hit.collider->Layer())) return hit.point + kUp * height;
    }
    return Object().Position();
}

}  // namespace game

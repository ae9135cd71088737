/*
 * Moves a unit that enters one gate to the partner gate, which does the receiving. The entered
 * gate only checks permission and calls Teleportation on its partner, so position, zone, sound,
 * effect and scenery come from the destination's fields. The player arrives through a timed
 * routine behind a fade, other units within the same call.
 */
#include "world/landscape/teleport.h"

#include "characters/movement/player_movement.h"
#include "characters/movement/unit_movement_states_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/pool/objects_pool_helper.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/panels/fade_ui.h"
#include "world/buildings/building.h"
#include "world/landscape/environment_controller.h"

namespace game {
namespace {

// Added along the world's axes, whichever way the gate is turned: a gate at (5, 0, 1) without an
// out position lets units out at (5, 0, 3).
constexpr Vec3 kDefaultArrivalOffset(0, 0, 2);
constexpr float kFadeInTime = 0.2f;
constexpr float kDarkTime = 0.2f;
constexpr float kFadeOutTime = 0.8f;

}  // namespace

REGISTER_TYPE(Teleport);

void Teleport::Describe(Schema<Teleport>& schema) {
    schema.Field("teleportTo", &Teleport::teleportTo);
    schema.Field("myOutPosition", &Teleport::myOutPosition);
    schema.Field("teleportFxPref", &Teleport::teleportFxPref);
    schema.Field("TeleportSoundConfig", &Teleport::TeleportSoundConfig);
    schema.Field("onExitLandscapeZone", &Teleport::onExitLandscapeZone);
    schema.Field("environmentConfig", &Teleport::environmentConfig);
}

Ref<SceneObject> Teleport::InTransform() const {
    return teleportTo ? &teleportTo->Object() : nullptr;
}

void Teleport::Teleportation(SceneObject& unit) {
    const Ref<UserUnit> user = unit.GetComponent<UserUnit>();
    if (!user) return Receive(unit);
    // Input stays off while the screen darkens, and Receive turns it on again just before the
    // move.
    if (const auto movement = unit.GetComponent<PlayerMovement>()) movement->SetDisableInput(true);
    Game::FadeUI().Show({this, [] { Game::FadeUI().Hide(nullptr, kDarkTime, kFadeOutTime); }}, 0, kFadeInTime, false);
    // Not left to the fader, which an ad may take over before it calls back.
    user->StartRoutine(Welcome(unit));
}

void Teleport::OnTriggerEnter(Collider& other) {
    const auto states = other.GetComponent<UnitMovementStatesController>();
    // Permission is asked at the moment of entry, and units that are refused are not queued. A
    // gate without a partner can only be arrived at.
    if (teleportTo && states && states->AllowTeleport()) teleportTo->Teleportation(other.Object());
}

Vec3 Teleport::ArrivalPoint() const {
    return myOutPosition ? myOutPosition->Position() : Object().Position() + kDefaultArrivalOffset;
}

void Teleport::Receive(SceneObject& unit) const {
    if (const auto movement = unit.GetComponent<PlayerMovement>()) {
        movement->SetDisableInput(false);
        movement->TeleportTo(ArrivalPoint());
    } else {
        unit.SetPosition(ArrivalPoint());
    }
    // The zone is set outright because the jump need not cross any boundary that would change it.
    if (const auto member = unit.GetComponent<LandscapeZoneObjectBase>())
        member->SetCurrentLandscapeZone(onExitLandscapeZone);
}

Routine Teleport::Welcome(Ref<SceneObject> player) const {
    // As long as the fade in, so that the jump happens once the screen is dark.
    co_await Seconds(kFadeInTime);
    Receive(*player);
    Game::GlobalSoundEventReceiver().Play(TeleportSoundConfig);
    ObjectsPoolHelper::PlayParticle(teleportFxPref, ArrivalPoint());
    EnvironmentController::ChangeEnvironment(environmentConfig);
}

Ref<Building> FindBuildingOf(Ref<Teleport> teleport, const std::vector<Ref<Building>>& buildings) {
    const auto found = std::ranges::find(buildings, teleport, &Building::Teleport);
    // The null check matters: a null teleport would otherwise match the first building that has
    // none.
    return teleport && found != buildings.end() ? *found : nullptr;
}

}  // namespace game

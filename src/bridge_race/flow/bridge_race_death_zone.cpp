/*
 * Deals with racers that fall into the trigger, telling the player from the bots by the UserUnit
 * component. KillPlayer halts the camera, while KillBot clears away what the bot leaves in the
 * race: its color on the ground, its load and its place on the bridges. Each then shows its own
 * panel, but only if the race is still running; the rest happens in either case.
 */
#include "bridge_race/flow/bridge_race_death_zone.h"

#include "bridge_race/bridges/bridge_controller.h"
#include "bridge_race/camera/bridge_main_camera.h"
#include "bridge_race/islands/ground_item_controller.h"
#include "bridge_race/racer_color.h"
#include "bridge_race/screen/bridge_race_ui_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/sound/sound_event_receiver.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

constexpr float kShortestLingering = 0.3f;
constexpr float kLongestLingering = 0.6f;

// Empties the stack. Each item shrinks where it is over a random time between 0.3 and 0.6 seconds,
// so that the load does not vanish at one stroke.
void AbandonLoad(BackPackController& backPack) {
    const auto flights = FindComponent<ThingsPositionManager>();
    // The loop relies on GetThing taking the item off the stack and giving null once none is left.
    while (const ThingPtr thing = backPack.GetThing(nullptr)) {
        const float time = Random().Range(kShortestLingering, kLongestLingering);
        flights->MoveToNewOwner(thing, nullptr, {thing->Position(), kZero, kZero, time});
        // The same time as the flight's, so the item is destroyed when it has finished shrinking.
        thing->Destroy(time);
    }
}

/// Empty once the race is over: nothing may then come between the player and the ceremony.
Ref<BridgeRaceUIController> ScreenOfRunningRace() {
    if (FindComponent<InGameControllerBase>()->GameState() == GameState::Finished) return nullptr;
    return FindComponent<BridgeRaceUIController>();
}

}  // namespace

REGISTER_TYPE(BridgeRaceDeathZone);

void BridgeRaceDeathZone::Describe(Schema<BridgeRaceDeathZone>& schema) {
    schema.Field("virtualCamera", &BridgeRaceDeathZone::virtualCamera).Required();
    schema.Field("fallSound", &BridgeRaceDeathZone::fallSound);
}

void BridgeRaceDeathZone::OnTriggerEnter(Collider& other) {
    // Other things that drop in, such as loose items, have no character controller and make no
    // sound.
    if (!other.GetComponent<CharacterController>()) return;
    Game::GlobalSoundEventReceiver().Play(fallSound);
    if (other.GetComponent<UserUnit>()) {
        KillPlayer();
    } else {
        KillBot(other.Object());
    }
}

void BridgeRaceDeathZone::KillPlayer() {
    // BridgeMainCamera follows a group of its own, which it leaves behind on an anchor; a plain
    // virtual camera is halted by clearing both targets.
    if (const auto raceCamera = virtualCamera->GetComponent<BridgeMainCamera>()) {
        raceCamera->StopAndDetach();
    } else {
        virtualCamera->SetFollow(nullptr);
        virtualCamera->SetLookAt(nullptr);
    }
    if (const auto screen = ScreenOfRunningRace()) screen->RestartPanel()->Show();
}

void BridgeRaceDeathZone::KillBot(SceneObject& bot) {
    BackPackController& backPack = *bot.GetComponent<BackPackController>();
    const ThingConfig* playerColor = RacerColor(*UserUnit::BackPack());
    FindComponent<GroundItemController>()->ReplaceAll(RacerColor(backPack), playerColor);
    AbandonLoad(backPack);
    for (const auto& bridge : FindComponents<BridgeController>()) bridge->RemoveUnit(backPack);
    // Comes after the steps that use the bot's back pack. The bot is switched off and not
    // destroyed, so its components still exist for those that refer to them.
    bot.SetActive(false);
    if (const auto screen = ScreenOfRunningRace()) screen->BridgeDeathCommentPanel()->Show();
}

}  // namespace game

/*
 * Ends the race for the first racer in the trigger and holds the ceremony. OnTriggerEnter records
 * the winner and finishes the level; the ceremony starts from the change of state, so a level
 * finished in another way gets one too. HoldCeremony darkens the screen, switches the camera and
 * fills the podium before the picture returns, and shows the finish panel last. FillPodium takes
 * its order from Ranking, which depends on the recorded winner.
 */
#include "bridge_race/flow/bridge_race_finish_zone.h"

#include "bridge_race/flow/bridge_character_animator_controller.h"
#include "bridge_race/screen/bridge_race_ui_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/physics/character_controller.h"
#include "foundation/game.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "interface/panels/fade_ui.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

constexpr float kFadeDelay = 0.1f;
constexpr float kFadeTime = 0.5f;
constexpr float kDarkTime = 0.7f;
constexpr float kDelayToFinishPanel = 1.5f;

}  // namespace

REGISTER_TYPE(BridgeRaceFinishZone);

void BridgeRaceFinishZone::Describe(Schema<BridgeRaceFinishZone>& schema) {
    schema.Field("victoryPedestals", &BridgeRaceFinishZone::victoryPedestals);
    schema.Field("finishCamera", &BridgeRaceFinishZone::finishCamera).Required();
    schema.Field("ceremonySound", &BridgeRaceFinishZone::ceremonySound);
}

void BridgeRaceFinishZone::OnCreate() {
    inGameController = FindComponent<InGameControllerBase>();
    inGameController->OnChangeInGameState.Subscribe(this, &BridgeRaceFinishZone::OnChangeInGameState);
}

void BridgeRaceFinishZone::OnTriggerEnter(Collider& other) {
    const auto racer = other.GetComponent<CharacterController>();
    // Racers that arrive after the winner find another state and are ignored.
    if (!racer || inGameController->GameState() != GameState::InGame) return;
    if (Game::LoadingController().IsShowed()) return;  // A fallen player is already starting again.
    // The winner is stored before FinishLevel, because the change of state leads to the ceremony,
    // which ranks by it.
    victoriousController = racer;
    isPlayerWin = static_cast<bool>(racer->GetComponent<UserUnit>());
    inGameController->FinishLevel();
}

void BridgeRaceFinishZone::OnChangeInGameState(GameState state) {
    if (state == GameState::Finished) StartRoutine(HoldCeremony());
}

Routine BridgeRaceFinishZone::HoldCeremony() {
    Game::FadeUI().Show(nullptr, kFadeDelay, kFadeTime, true);
    co_await NextFrame();
    co_await EndOfFrame();
    const Ref<BridgeRaceUIController> screen = FindComponent<BridgeRaceUIController>();
    co_await RealSeconds(kDarkTime);

    // The fade waits for its delay and nothing below yields before the podium is filled, so the
    // camera and the racers change in the dark.
    Game::FadeUI().Hide(nullptr, kFadeDelay, kFadeTime);
    finishCamera->SetActive(true);
    FillPodium();
    Game::UiSoundEventReceiver().Play(ceremonySound);
    co_await Seconds(kDelayToFinishPanel);

    // Without a screen the ceremony still runs, and just ends without a panel.
    if (screen) {
        screen->FinishPanel()->Show();
        screen->FinishPanel()->ShowPaid();
    }
}

std::vector<Ref<CharacterController>> BridgeRaceFinishZone::Ranking() const {
    std::vector<Ref<CharacterController>> racers = FindComponents<CharacterController>();
    // The second partition has the last word, and both keep the order of the rest. With A, the
    // player and B in the scene and B the winner, the first gives player, A, B and the second B,
    // player, A. If no winner was recorded, the player stays in front, in keeping with the initial
    // value of isPlayerWin.
    std::ranges::stable_partition(racers, [](const auto& racer) { return !!racer->template GetComponent<UserUnit>(); });
    std::ranges::stable_partition(racers, [this](const auto& racer) { return racer == victoriousController; });
    return racers;
}

void BridgeRaceFinishZone::FillPodium() {
    const std::vector<Ref<CharacterController>> racers = Ranking();
    for (size_t place = 0; place < racers.size(); ++place) {
        // Done before the check for a pedestal, so racers without one lose their load as well.
        if (const auto backPack = racers[place]->GetComponent<BackPackController>()) backPack->DestroyAll();
        if (place >= victoryPedestals.size()) continue;
        PlaceToPedestal(*racers[place], *victoryPedestals[place], static_cast<int>(place));
    }
}

void BridgeRaceFinishZone::PlaceToPedestal(CharacterController& racer, const SceneObject& pedestal, int place) {
    // Switched off before the racer is placed, and not switched on again here, so that it stays on
    // its pedestal.
    racer.SetEnabled(false);
    racer.Object().SetPosition(pedestal.Position());
    racer.Object().SetRotation(pedestal.Rotation());
    if (const auto animator = racer.GetComponent<BridgeCharacterAnimatorController>()) animator->PlayFinish(place);
}

}  // namespace game

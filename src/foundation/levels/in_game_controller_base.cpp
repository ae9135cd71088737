/*
 * Takes a level scene from creation to play. OnCreate reports the loaded application and connects
 * the camera, saves and quality services; OnStart then runs the intro, if the scene has one, and
 * enters InGame. A subclass such as InGameController brings the level to Finished through
 * SetInGameState, which also tells the listeners.
 */
#include "foundation/levels/in_game_controller_base.h"

#include "characters/cameras/remote_camera_controller.h"
#include "characters/cameras/start_intro_controller.h"
#include "foundation/game.h"
#include "foundation/quality/in_game_quality_controller.h"
#include "foundation/saves/saves_controller.h"
#include "foundation/utilities/action_extensions.h"
#include "foundation/utilities/component_extensions.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

struct RunState {
    bool isLoadingTracked = false;
};

}  // namespace

REGISTER_TYPE(InGameControllerBase);

void InGameControllerBase::OnCreate() {
    // The flag flips with the first level of the run, so later level scenes and restarts do not
    // report again.
    if (!std::exchange(PerRuntime<RunState>().isLoadingTracked, true)) Orvane::trackAplicationLoaded();
    Game::RemoteCameraController().WorkWithCamera();
    Game::SavesController().SetGameController(*this);
    BrenvikExtensions::GetOrAddComponent<InGameQualityController>(Object());
}

void InGameControllerBase::OnStart() {
    PrepareGame();
}

void InGameControllerBase::PrepareGame() {
    if (const Ref<StartIntroController> intro = FindComponent<StartIntroController>()) {
        intro->StartIntro({this, &InGameControllerBase::StartGame});
    } else {
        StartGame();
    }
}

void InGameControllerBase::StartGame() {
    SetInGameState(game::GameState::InGame);
}

void InGameControllerBase::FinishLevel() {
    throw std::logic_error("Miss FinishLevel");
}

void InGameControllerBase::SetInGameState(game::GameState newState) {
    // Setting the same state twice announces it once.
    if (newState == gameState) return;
    gameState = newState;
    ActionExtensions::SafeInvoke(OnChangeInGameState, newState);
}

}  // namespace game

/*
 * Runs the opening of the world map and chooses between three courses in OnStart: a plain look at
 * the first building when none has arrived, a staged reveal when the newest level differs from the
 * stored one, or the build panel straight away. Reveal locks the camera and hides the income
 * panels, and both of its paths end in ShowBuildButton, which undoes both. OnCreate must run
 * first, because it finds the components and creates the stored value that OnStart uses.
 */
#include "quests/world_map/world_map_controller.h"

#include "engine/animation/tween.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/particle_system.h"
#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/sound/sound_event_receiver.h"
#include "foundation/utilities/camera_extensions.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "quests/world_map/build_panel.h"
#include "quests/world_map/camera/camera_zoom_from_ui.h"
#include "quests/world_map/camera/slide_move_camera.h"
#include "quests/world_map/income/map_biom_income_controller.h"
#include "quests/world_map/income/ui_map_biom_income_panel.h"

namespace game {
namespace {

// The reveal, in real seconds.
constexpr float kHiddenTime = 1;
constexpr float kDelayToSalute = 0.25f;
constexpr float kAdmiringTime = 2;
constexpr float kFlightTime = 1;
constexpr float kButtonDelayAfterFlight = 0.15f;
constexpr float kButtonDelayWithoutFlight = 0.35f;

}  // namespace

REGISTER_TYPE(WorldMapController);

void WorldMapController::Describe(Schema<WorldMapController>& schema) {
    schema.Field("mainCamera", &WorldMapController::mainCamera).Required();
    schema.Field("salutFx", &WorldMapController::salutFx).Required();
    schema.Field("salutSoundConfig", &WorldMapController::salutSoundConfig);
    schema.Field("vibroSalutConfig", &WorldMapController::vibroSalutConfig);
}

void WorldMapController::OnCreate() {
    // OnStart dereferences this optional unchecked, so it has to be filled here.
    lastOpenedBuildingLevel.emplace("PP_MLbt", -1);
    const LevelInfo* level = Game::LevelsController().Current();
    if (level && level->GameType == GameType::MapMeta) OrvaneSceneAnalHelper::SendLevelStarted();
    worldMapBuildingsController = FindComponent<WorldMapBuildingsController>();
    uiMapBiomIncomePanel = FindComponent<UiMapBiomIncomePanel>();
    buildPanel = FindComponent<BuildPanel>();
}

void WorldMapController::OnStart() {
    if (!worldMapBuildingsController->HasArrived()) {
        const auto* first = worldMapBuildingsController->GetFirstBuilding();
        if (first) LookAt(first->WorldMapBuilding->MiddlePosition());
        return;
    }

    const Buildings newest = worldMapBuildingsController->LastArrivedBuildings();
    const Buildings next = worldMapBuildingsController->GetNextBuildings();
    std::optional<Vec3> nextPoint;
    if (!next.empty()) nextPoint = next.front().WorldMapBuilding->MiddlePosition();
    buildPanel->Hide(this, true);
    LookAt(newest.front().WorldMapBuilding->MiddlePosition());

    // Only the first building's level is compared, so the batch is treated as one level.
    if (lastOpenedBuildingLevel->Value() != newest.front().BuildingLevel) {
        // Stored before the routine starts, so a reveal that is cut short is not due again on the
        // next visit.
        lastOpenedBuildingLevel->SetValue(newest.front().BuildingLevel);
        StartRoutine(Reveal(newest, nextPoint));
        return;
    }
    if (nextPoint) {
        LookAt(*nextPoint);
        // The next site is the fallback view; the routine moves the camera again only if some biom
        // has money waiting.
        StartRoutine(LookAtRichestBiom());
    }
    buildPanel->Show(this, false);
}

void WorldMapController::SetCameraControls(bool value) {
    if (const auto pan = mainCamera->GetComponent<SlideMoveCamera>()) pan->SetEnabled(value);
    if (const auto zoom = mainCamera->GetComponent<CameraZoomFromUI>()) zoom->SetEnabled(value);
}

void WorldMapController::LookAt(Vec3 point) {
    CameraExtensions::ReposCamera(mainCamera->Object(), point);
}

void WorldMapController::Salute(Vec3 point) {
    salutFx->Object().SetPosition(point);
    salutFx->Play();
    Game::UiSoundEventReceiver().Play(salutSoundConfig);
    Game::SmartVibroController().Play(vibroSalutConfig);
}

// With a next point, the salute comes at 1 + 0.25 = 1.25 s, the flight runs from 3.25 s to 4.25 s
// and the button appears at about 4.4 s; without one it appears at 1.25 + 0.35 = 1.6 s. Both
// arguments are taken by value, because OnStart's locals are gone while the routine waits.
Routine WorldMapController::Reveal(Buildings buildings, std::optional<Vec3> nextCameraPoint) {
    SetCameraControls(false);
    uiMapBiomIncomePanel->HideAll();
    for (const auto& info : buildings) info.WorldMapBuilding->Hide();
    co_await RealSeconds(kHiddenTime);

    for (const auto& info : buildings) info.WorldMapBuilding->Show();
    co_await RealSeconds(kDelayToSalute);
    Salute(buildings.front().WorldMapBuilding->MiddlePosition());
    if (!nextCameraPoint) {
        co_await ShowBuildButton(kButtonDelayWithoutFlight);
        co_return;
    }

    co_await RealSeconds(kAdmiringTime);
    SceneObject& camera = mainCamera->Object();
    // The routine ends here while the tween goes on, so the controls stay locked until the
    // completion callback starts ShowBuildButton.
    Tweens::Move(camera, CameraExtensions::GetReposCameraPosition(camera, *nextCameraPoint), kFlightTime)
        .SetEase(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, [this] { StartRoutine(ShowBuildButton(kButtonDelayAfterFlight)); });
}

Routine WorldMapController::ShowBuildButton(float delay) {
    co_await RealSeconds(delay);
    buildPanel->Show(this, true);
    buildPanel->ShowBuildButton();
    SetCameraControls(true);
    uiMapBiomIncomePanel->ShowAll();
}

Routine WorldMapController::LookAtRichestBiom() {
    co_await EndOfFrame();
    // Starting at zero leaves the camera alone when nothing waits, and the strict comparison lets
    // the first of equals win: amounts of 5, 8 and 8 end at the second biom.
    int most = 0;
    for (const auto& biom : FindComponents<MapBiomIncomeController>()) {
        const int waiting = biom->CurrentMoneyForAdd(1);
        if (waiting <= most) continue;
        most = waiting;
        LookAt(biom->ButtonTarget().Position());
    }
}

}  // namespace game

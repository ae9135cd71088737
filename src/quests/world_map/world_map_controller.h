#pragma once

#include "foundation/prefs/pref_value.h"
#include "quests/world_map/world_map_buildings_controller.h"

namespace engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

namespace game {

class BuildPanel;
class SoundEventConfig;
class UiMapBiomIncomePanel;
class VibrationEventConfig;

/// Directs the world map: reveals the newest building once, points the camera, and brings up the build button.
class WorldMapController : public Component {
public:
    static void Describe(Schema<WorldMapController>& schema);

    /// Switches pan and pinch on or off.
    void SetCameraControls(bool value);

private:
    using Buildings = std::vector<WorldMapBuildingsController::MapBuildingInfo>;

    void OnCreate() override;
    void OnStart() override;

    void LookAt(Vec3 point);
    void Salute(Vec3 point);
    Routine Reveal(Buildings buildings, std::optional<Vec3> nextCameraPoint);
    Routine ShowBuildButton(float delay);
    Routine LookAtRichestBiom();

    Ref<VirtualCamera> mainCamera;
    Ref<ParticleSystem> salutFx;
    const SoundEventConfig* salutSoundConfig = nullptr;
    const VibrationEventConfig* vibroSalutConfig = nullptr;

    Ref<WorldMapBuildingsController> worldMapBuildingsController;
    Ref<UiMapBiomIncomePanel> uiMapBiomIncomePanel;
    Ref<BuildPanel> buildPanel;
    std::optional<PrefIntValue> lastOpenedBuildingLevel;  ///< The level whose buildings were last revealed.
};

}  // namespace game

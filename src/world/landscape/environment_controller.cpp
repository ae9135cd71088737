/*
 * Writes the sky, light and fog of an area into the current `SceneLook`. The controller in the
 * scene remembers the fog found at its creation, which areas with `UseDefaultFog` bring back.
 * `ChangeEnvironment` is static and finds that controller itself, so callers need only a
 * configuration.
 */
#include "world/landscape/environment_controller.h"

#include "engine/render/scene_look.h"

namespace game {

REGISTER_TYPE(EnvironmentConfig);
REGISTER_TYPE(EnvironmentController);

void EnvironmentConfig::Describe(Schema<EnvironmentConfig>& schema) {
    schema.Field("SkyBoxMaterial", &EnvironmentConfig::SkyBoxMaterial);
    schema.Field("LightColor", &EnvironmentConfig::LightColor);
    schema.Field("UseDefaultFog", &EnvironmentConfig::UseDefaultFog);
    schema.Field("FogColor", &EnvironmentConfig::FogColor);
    schema.Field("FogStartDistance", &EnvironmentConfig::FogStartDistance);
    schema.Field("FogEndDistance", &EnvironmentConfig::FogEndDistance);
}

void EnvironmentController::ChangeEnvironment(const EnvironmentConfig* config) {
    const auto controller = FindComponent<EnvironmentController>();
    if (!config || !controller) return;
    const Fog fog = config->UseDefaultFog ? controller->defaultFog
                                          : Fog{config->FogColor, config->FogStartDistance, config->FogEndDistance};
    SceneLook& look = SceneLook::Current();
    if (config->SkyBoxMaterial) look.sky = config->SkyBoxMaterial;
    // Light and fog are overwritten on every change; only the sky can carry over from the area
    // before.
    look.sunColor = config->LightColor;
    look.fogColor = fog.color;
    look.fogStart = fog.start;
    look.fogEnd = fog.end;
}

void EnvironmentController::OnCreate() {
    // Has to run before the first change of environment, or an area's fog would be remembered as
    // the default.
    defaultFog = SceneLook::Current().ToAtmosphere().fog;
}

}  // namespace game

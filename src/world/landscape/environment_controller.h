#pragma once

#include "engine/render/atmosphere.h"
#include "foundation/prelude.h"

namespace game {

/// The sky, light and fog of one area.
class EnvironmentConfig : public Asset {
public:
    static void Describe(Schema<EnvironmentConfig>& schema);

    const Sky* SkyBoxMaterial = nullptr;  ///< Null keeps the sky as it is.
    Color LightColor;
    bool UseDefaultFog = false;  ///< The fog that the scene began with, in place of the three below.
    Color FogColor;
    float FogStartDistance = 0;
    float FogEndDistance = 0;
};

/// Switches the look of its scene.
class EnvironmentController : public Component {
public:
    /// Nothing happens without a configuration, or in a scene without a controller.
    static void ChangeEnvironment(const EnvironmentConfig* config);

private:
    void OnCreate() override;

    Fog defaultFog;
};

}  // namespace game

#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"

namespace engine {

/// The sky, sun and fog of a scene.
class SceneLook : public Component {
public:
    static void Describe(Schema<SceneLook>& schema);

    /// The look of the active scene; one with the defaults is added to a scene that has none.
    static SceneLook& Current();

    Atmosphere ToAtmosphere() const { return {sky, sunColor, sunAngles, {fogColor, fogStart, fogEnd}}; }

    const Sky* sky = nullptr;
    Color sunColor = Atmosphere().sunColor;
    Vec2 sunAngles = Atmosphere().sunAngles;
    Color fogColor = Fog().color;
    float fogStart = Fog().start;
    float fogEnd = Fog().end;
};

}  // namespace engine

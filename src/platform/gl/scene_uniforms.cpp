#include "platform/gl/scene_uniforms.h"

#include "platform/gl/program.h"

namespace platform::gl {

using namespace engine;

namespace {

/// In shadow texels. It keeps a surface from shading itself.
constexpr float kNormalLift = 1.3f;

/// As much sunlight as brings level ground up to the sun's own colour, so that lit colours look as they were authored.
Vec3 SunlightOver(Color ambient, Color sun, float sunHeight) {
    constexpr float kWeakest = 0.12f;
    constexpr float kLowestSun = 0.6f;
    return glm::max(Rgb(sun - ambient), Rgb(sun) * kWeakest) / std::max(sunHeight * (2 - sunHeight), kLowestSun);
}

}  // namespace

SceneUniforms::SceneUniforms(const Frame& frame, const CameraPicture& picture, const Sky& sky)
    : worldToClip(picture.view.worldToClip),
      fogColor(picture.atmosphere.fog.color),
      toSun(-picture.atmosphere.SunDirection(), 0),
      sunColor(SunlightOver(sky.ambient, picture.atmosphere.sunColor, toSun.y), 0),
      skyLight(sky.ambient),
      groundLight(sky.bounce),
      pixelSize(2.0f / picture.view.size),
      time(frame.time) {
    const Fog& fog = picture.atmosphere.fog;
    if (!picture.target && fog.end > fog.start) {
        fogPlane = Vec4(picture.view.Forward(), picture.view.DepthOf(kZero) - fog.start) / (fog.end - fog.start);
    }
    if (picture.shadows) {
        worldToShadow = Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * picture.shadows->worldToClip;
        toSun.w = picture.shadows->texelSize * kNormalLift;
        shadowTexel = 1 / float(frame.quality.shadowMapSize);
    }
}

}  // namespace platform::gl

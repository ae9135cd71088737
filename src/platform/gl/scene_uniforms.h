/*
 * Gathers what one camera picture needs in its shaders: transforms, fog, light, pixel size and
 * time.
 */
#pragma once

#include "engine/render/frame/frame.h"

namespace platform::gl {

/// The shaders' `Scene` block, byte for byte.
struct SceneUniforms {
    SceneUniforms() = default;
    SceneUniforms(const engine::Frame& frame, const engine::CameraPicture& picture, const engine::Sky& sky);

    engine::Mat4 worldToClip;
    engine::Mat4 worldToShadow;
    engine::Vec4 fogPlane;
    engine::Color fogColor;
    engine::Vec4 toSun;
    engine::Vec4 sunColor;
    engine::Color skyLight;
    engine::Color groundLight;
    // This pair and the two floats after it fill one 16-byte slot of std140.
    engine::Vec2 pixelSize;
    float shadowTexel = 0;
    float time = 0;
};

}  // namespace platform::gl

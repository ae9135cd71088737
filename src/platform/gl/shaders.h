#pragma once

#include <string_view>

namespace platform::gl {

/// The two stages of a program. Both are compiled after `kCommonSource`.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// Declares the `Scene` uniform block, which `SceneUniforms` mirrors.
extern const std::string_view kCommonSource;

extern const ShaderSource kMeshShader;  ///< Reads `TEXTURED` and `SHADOW_TAPS`.
extern const ShaderSource kShadowShader;
extern const ShaderSource kOutlineShader;
extern const ShaderSource kWaterShader;  ///< Reads `SHADOW_TAPS`.
extern const ShaderSource kSkyShader;
extern const ShaderSource kSpriteShader;

}  // namespace platform::gl

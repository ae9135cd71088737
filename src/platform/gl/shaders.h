#pragma once

#include <string_view>

namespace platform::gl {

/// The two stages of a program. Both are compiled after the macros of a `Variant` and `kCommonSource`.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// Declares the `Scene` uniform block, which `SceneUniforms` mirrors.
extern const std::string_view kCommonSource;

extern const ShaderSource kMeshShader;
extern const ShaderSource kShadowShader;
extern const ShaderSource kOutlineShader;
extern const ShaderSource kWaterShader;
extern const ShaderSource kSkyShader;
extern const ShaderSource kSpriteShader;

}  // namespace platform::gl

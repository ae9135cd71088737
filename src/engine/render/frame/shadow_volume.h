#pragma once

#include "engine/render/frame/frame.h"

namespace engine {

/// The tightest volume around what the view sees within `distance` and above the height `floor`. It moves by whole
/// texels and grows in steps, so shadows keep still while the camera travels.
ShadowVolume FitShadowVolume(const View& view, Vec3 sunDirection, float distance, float floor, int mapSize);

}  // namespace engine

#pragma once

#include "engine/core/geometry.h"

/// The surface that the game is shown on, in pixels from its bottom left. It has a size with or without a window.
namespace engine::Screen {

Vec2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();
/// Also makes the whole screen safe.
void SetSize(Vec2 size);
void SetSafeArea(Rect area);

}  // namespace engine::Screen

#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "foundation/prelude.h"

namespace game {

/// The half-second fades, in game time, that the widgets share. Each replaces the fade that the group was in.
namespace GroupFades {

Tween To(CanvasGroup& group, float alpha);
void Set(CanvasGroup& group, float alpha);
/// Activates the group's object and fades it in, from nothing if it was inactive.
void Appear(CanvasGroup& group);
/// Fades out, then deactivates the group's object. Its buttons stop at once, so that a double tap counts as one.
void Vanish(CanvasGroup& group);
/// Makes the group's object active and opaque, or inactive and transparent, at once.
void Switch(CanvasGroup& group, bool shown);

}  // namespace GroupFades

}  // namespace game

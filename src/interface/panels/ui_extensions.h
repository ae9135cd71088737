#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/prelude.h"

namespace game {

namespace UIExtensions {

/// Where the main camera's ray through the screen point meets the horizontal plane through `planeOffset`.
std::optional<Vec3> ScreenPointToWorldPlane(Vec2 position, Vec3 planeOffset);
/// Makes every graphic on and below the object, active or not, let touches through.
void DisableRayCastTarget(Ref<SceneObject> forObject);
/// Where the main camera shows a world point, in pixels: a world position on a canvas. Far off the screen for a point
/// behind the camera.
Vec3 WorldToScreen(Vec3 worldPos);
/// The same in the rectangle's own coordinates.
Vec2 WorldToLocalPointInRectangle(const UiRect& rootRect, Vec3 worldPos);
/// The same in canvas units from the bottom left.
Vec2 WorldToAnchored(const Canvas& parentCanvas, Vec3 worldPos);
/// Gives the image the sprite and its proportions, inside the largest square that fits the size (by default its own).
void SetSpriteWithFit(Image& image, const Sprite* sprite, std::optional<Vec2> originalSizeDelta = std::nullopt);

}  // namespace UIExtensions

}  // namespace game

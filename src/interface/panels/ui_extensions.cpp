/*
 * Converts between world points, screen pixels and canvas units through the main camera, and
 * adjusts graphics.
 */
#include "interface/panels/ui_extensions.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace game {

std::optional<Vec3> UIExtensions::ScreenPointToWorldPlane(Vec2 position, Vec3 planeOffset) {
    const Ray ray = Camera::Main()->ScreenPointToRay(position);
    // Only the y of `planeOffset` counts. Without a distance the result is empty.
    const std::optional<float> distance = ray.DistanceToLevel(planeOffset.y);
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

void UIExtensions::DisableRayCastTarget(Ref<SceneObject> forObject) {
    if (!forObject) return;
    for (const Ref<Graphic>& graphic : forObject->GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->SetBlocks(false);
    }
}

Vec3 UIExtensions::WorldToScreen(Vec3 worldPos) {
    constexpr Vec3 kOffScreen{-1e4f, -1e4f, 0};
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point = camera ? camera->WorldToScreenPoint(worldPos) : Vec3();
    // Without a camera the point is zero, so it fails this test too and lands off the screen.
    return point.z > 0 ? Vec3(point.x, point.y, 0) : kOffScreen;
}

Vec2 UIExtensions::WorldToLocalPointInRectangle(const UiRect& rootRect, Vec3 worldPos) {
    return rootRect.ScreenToLocal(Vec2(WorldToScreen(worldPos)));
}

Vec2 UIExtensions::WorldToAnchored(const Canvas& parentCanvas, Vec3 worldPos) {
    return Vec2(WorldToScreen(worldPos)) / parentCanvas.ScaleFactor();
}

void UIExtensions::SetSpriteWithFit(Image& image, const Sprite* sprite, std::optional<Vec2> originalSizeDelta) {
    if (!sprite) return;
    // The default is the current size, which an earlier call may have changed; passing the
    // original size keeps the box constant.
    const Vec2 box = originalSizeDelta.value_or(image.Rectangle().Size());
    const Vec2 size = sprite->Size();
    // A box of 100 by 80 and a sprite of 200 by 50 give 80 / 200 = 0.4, so the image becomes 80 by
    // 20.
    image.Rectangle().SetSize(size * (std::min(box.x, box.y) / std::max(size.x, size.y)));
    image.SetSprite(sprite);
}

}  // namespace game

/*
 * Centres a canvas on the screen, scales it evenly and arranges its root rectangle in canvas
 * units. Enabling it registers it with the UI system and lays it out at once.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {

REGISTER_TYPE(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("reference", &Canvas::reference);
    schema.Field("order", &Canvas::order);
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = PixelSize() / reference;
    // A screen of 1080 by 2400 has ratios of 1 and 1.25 to the default reference; the scale is 1,
    // and the canvas becomes 2400 units high.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::PixelSize() const {
    // At least one pixel each way, since `RefreshLayout` divides by the scale.
    return glm::max(Screen::Size(), 1.0f);
}

void Canvas::RefreshLayout() {
    const float scale = ScaleFactor();
    const Vec3 center(PixelSize() * 0.5f, 0);
    if (Object().LocalPosition() != center || Object().LocalScale() != Vec3(scale)) {
        Object().SetLocalPose(center, Quat(), Vec3(scale));
    }
    UiRect::Of(Object()).ArrangeAsRoot(PixelSize() / scale);
}

void Canvas::OnEnable() {
    PerRuntime<UiSystem>().Add(*this);
    RefreshLayout();
}

void Canvas::OnDisable() {
    PerRuntime<UiSystem>().Remove(*this);
}

}  // namespace engine

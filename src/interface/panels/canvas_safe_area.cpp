/*
 * Insets a list of rectangles whenever the safe area changes, then raises an event on which the
 * reverters push their own rectangles out again. Both use the same calculation with opposite
 * signs, so the two cancel out.
 */
#include "interface/panels/canvas_safe_area.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/utilities/action_extensions.h"

namespace game {
namespace {

/// Moves the edges in by what the safe area leaves out, or out for a negative `direction`.
void InsetBySafeArea(UiRect& area, float direction) {
    const Rect safe = Screen::SafeArea();
    const float unitsPerPixel = direction / area.Object().GetComponentInParent<Canvas>()->ScaleFactor();
    // On a screen of 1000 by 2000 pixels, safe from (0, 60) to (1000, 1900), a scale of 2 gives
    // the offsets (0, 30) and (0, -50).
    area.SetOffsets(safe.min * unitsPerPixel, (safe.max - Screen::Size()) * unitsPerPixel);
}

}  // namespace

REGISTER_TYPE(CanvasSafeAreaController);
REGISTER_TYPE(CanvasSafeAreaReverter);

void CanvasSafeAreaController::Describe(Schema<CanvasSafeAreaController>& schema) {
    schema.Field("safeAreas", &CanvasSafeAreaController::safeAreas);
}

void CanvasSafeAreaController::OnUpdate() {
    if (Screen::SafeArea() == lastSafeArea) return;
    lastSafeArea = Screen::SafeArea();
    for (const Ref<UiRect>& area : safeAreas) InsetBySafeArea(*area, 1);
    ActionExtensions::SafeInvoke(OnChange);
}

void CanvasSafeAreaReverter::OnStart() {
    const auto scaler = Object().GetComponentInParent<CanvasSafeAreaController>();
    if (!scaler) return;
    scaler->OnChange.Subscribe(this, &CanvasSafeAreaReverter::Revert);
    // The controller may have raised its event before this subscription, so the first revert does
    // not wait for one.
    Revert();
}

void CanvasSafeAreaReverter::Revert() {
    InsetBySafeArea(UiRect::Of(Object()), -1);
}

}  // namespace game

/*
 * Puts the joystick's background under the finger and returns it to its resting place on release.
 * `isHeld` tells the two apart: the first press or drag sets it, and a release or switching off
 * clears it. While it is set, a change of the canvas's size does not move the background.
 */
#include "characters/movement/visible_floating_joystick.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace game {

REGISTER_TYPE(VisibleFloatingJoystick);

void VisibleFloatingJoystick::Describe(Schema<VisibleFloatingJoystick>& schema) {
    schema.Base<Joystick>();
    schema.Field("defaultPosition", &VisibleFloatingJoystick::defaultPosition);
}

void VisibleFloatingJoystick::SetIsInteractable(bool value) {
    isInteractable = value;
    // An empty event takes the same way as a real release, so the base class lets go too.
    if (!value) OnPointerUp({});
}

void VisibleFloatingJoystick::MoveToDefault() {
    if (!rootCanvas) return;
    restingCanvasSize = rootCanvas->PixelSize();
    // On a canvas of 1000 by 2000 pixels the default shares give the screen point (500, 500).
    Background().SetAnchoredPosition(ScreenPointToAnchoredPosition(restingCanvasSize * defaultPosition));
}

void VisibleFloatingJoystick::OnPointerDown(const PointerEvent& event) {
    if (isInteractable) OnDrag(event);
}

void VisibleFloatingJoystick::OnDrag(const PointerEvent& event) {
    if (!isInteractable) return;
    // Also for a finger that was already down when the level began.
    if (!std::exchange(isHeld, true)) Background().SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    Joystick::OnDrag(event);
}

void VisibleFloatingJoystick::OnPointerUp(const PointerEvent& event) {
    isHeld = false;
    Joystick::OnPointerUp(event);
    MoveToDefault();
}

void VisibleFloatingJoystick::OnStart() {
    Joystick::OnStart();
    rootCanvas = Object().GetComponentInParent<Canvas>();
    // A finger may have taken hold before this runs, and the background must then stay under it.
    if (!isHeld) MoveToDefault();
}

void VisibleFloatingJoystick::OnLateUpdate() {
    if (isHeld || rootCanvas->PixelSize() == restingCanvasSize) return;
    // The layout is brought up to date first, because MoveToDefault converts a screen point for
    // the resized canvas.
    rootCanvas->RefreshLayout();
    MoveToDefault();
}

}  // namespace game

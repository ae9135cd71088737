/*
 * Turns a finger's place relative to the background into a direction. Pointer events and the start
 * go through `Deflect`, which sets the output, the handle and the background's alpha together,
 * while disabling clears the output alone.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {

REGISTER_TYPE(Joystick);

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Field("background", &Joystick::background).Required();
    schema.Field("handle", &Joystick::handle).Required();
    schema.Field("handleRange", &Joystick::handleRange);
    schema.Field("deadZone", &Joystick::deadZone);
    schema.Field("restingAlpha", &Joystick::restingAlpha);
}

float Joystick::PixelRadius() const {
    return background->ScreenRect().Width() / 2;
}

void Joystick::OnStart() {
    Deflect({}, false);
}

void Joystick::OnDisable() {
    direction = {};
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // The touch itself counts as a drag, so the stick answers before the finger moves.
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 fromMiddle = background->ScreenToLocal(event.position) - background->LocalRect().Center();
    // Half the size counts as 1: on a background 200 wide, a finger 50 right of the middle gives
    // 0.5, and one at 150 is cut from 1.5 to 1.
    const Vec2 deflection = ClampLength(fromMiddle / (background->Size() * 0.5f), 1);
    // The output is not rescaled: with a dead zone of 0.2 it jumps from 0 to just over 0.2. Inside
    // the zone the stick still counts as held.
    Deflect(Length(deflection) > deadZone ? deflection : Vec2(), true);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    Deflect({}, false);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    const SceneObject& object = background->Object();
    const Vec3 inParent = object.Parent()->InverseTransformPoint(Vec3(screenPoint, 0));
    // Moves by the way from the object's origin to the point, in the parent's space, less the
    // middle's own offset from that origin.
    return background->AnchoredPosition() + Vec2(inParent - object.LocalPosition()) - background->LocalRect().Center();
}

void Joystick::Deflect(Vec2 value, bool held) {
    if (const auto group = background->GetComponent<CanvasGroup>()) group->SetAlpha(held ? 1 : restingAlpha);
    direction = value;
    handle->SetAnchoredPosition(direction * background->Size() * 0.5f * handleRange);
}

}  // namespace engine

/*
 * Moves the content's anchored position by finger and, once let go, by its own velocity. The
 * pointer hooks set `held` and the offset; `OnLateUpdate` measures the speed of the drag from the
 * offsets of successive frames and later spends it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float kFriction = 3;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kOvershootDrag = 0.35f;

}  // namespace

REGISTER_TYPE(ClipRect);
REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content).Required();
}

float ScrollView::Offset() const {
    return content->AnchoredPosition().y;
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

float ScrollView::MaxOffset() const {
    // Content 900 high in a window of 600 gives 300; shorter content gives 0 and cannot be
    // dragged.
    return std::max(content->Size().y - UiRect::Of(Object()).Size().y, 0.0f);
}

void ScrollView::OnCreate() {
    if (!GetComponent<ClipRect>()) Object().AddComponent<ClipRect>();
}

void ScrollView::OnEnable() {
    SetOffset(0);
    velocity = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    // The part of a gap closed in this frame; the exponential makes it independent of the frame
    // rate.
    const auto share = [&](float rate) { return 1 - std::exp(-rate * seconds); };
    if (held) {
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, share(kVelocitySmoothing));
    } else {
        // Beyond an end the velocity dies at 28 a second instead of 3, so that it hardly fights
        // the pull back.
        velocity -= velocity * share(Overshoot() == 0 ? kFriction : 2 * kSpringBack);
        SetOffset(Offset() + velocity * seconds - Overshoot() * share(kSpringBack));
    }
    lastOffset = Offset();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    held = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (MaxOffset() == 0) return;
    // The scale turns pixels into canvas units. Beyond an end, 10 units of finger move the content
    // 3.5.
    SetOffset(Offset() + event.delta.y / Object().Scale().y * (Overshoot() == 0 ? 1 : kOvershootDrag));
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    held = false;
}

}  // namespace engine

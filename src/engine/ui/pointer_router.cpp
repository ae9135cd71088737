/*
 * Finds the handler under a screen point and keeps each finger's events going to it. `HitTest`
 * walks the object tree from the front, and its result can be passed to `Press`, which records a
 * grip by finger id. `Move` and `Lift` look only at that grip and never test the point again. Once
 * a finger has moved far enough, a handler further up the tree may take the grip over.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.012f;  ///< Of the screen's height.

using Hit = std::optional<Ref<PointerHandler>>;

Ref<PointerHandler> HandlerOn(const SceneObject& object) {
    const Ref<PointerHandler> handler = object.GetComponent<PointerHandler>();
    return handler && handler->IsActiveAndEnabled() ? handler : nullptr;
}

template <class Predicate>
Ref<PointerHandler> NearestHandler(Ref<SceneObject> object, Predicate accepts) {
    // The search starts at the object itself, so a handler that accepts wins over its ancestors.
    for (; object; object = object->Parent()) {
        if (const Ref<PointerHandler> handler = HandlerOn(*object); handler && accepts(*handler)) return handler;
    }
    return nullptr;
}

bool TakesTouches(const SceneObject& object, bool putAway) {
    // In a group that is put away, buttons and plain graphics let touches through, but other
    // handlers still take them.
    if (const Ref<PointerHandler> handler = HandlerOn(object)) return !putAway || !handler.As<Button>();
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return !putAway && graphic && graphic->IsEnabled() && graphic->Blocks();
}

Hit HitBelow(SceneObject& object, Vec2 point, bool putAway) {
    if (!object.IsActive()) return std::nullopt;
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) {
        if (!group->BlocksRaycasts()) return std::nullopt;
        // The flag is passed by value, so it reaches everything below this group and none of its
        // siblings.
        putAway |= group->Alpha() <= 0 && !group->Interactable();
    }
    const bool inside = UiRect::Of(object).ContainsScreenPoint(point);
    // Without a clip the children are still tried, since they may reach beyond their parent.
    if (!inside && object.GetComponent<ClipRect>()) return std::nullopt;
    // Last child first, so the later of two overlapping siblings gets the touch.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        // This tests whether anything was hit, not whether a handler was found: an empty handle
        // ends the search too.
        if (const Hit hit = HitBelow(**child, point, putAway)) return hit;
    }
    if (!inside || !TakesTouches(object, putAway)) return std::nullopt;
    return NearestHandler(object, [](const PointerHandler&) { return true; });
}

void Deliver(Ref<PointerHandler> handler, void (PointerHandler::*hook)(const PointerEvent&), const Touch& touch,
             bool canceled = false) {
    if (!handler) return;
    Guarded(handler->Type().name, [&] { (*handler.*hook)({touch.fingerId, touch.position, touch.delta, canceled}); });
}

}  // namespace

Hit HitTest(SceneObject& root, Vec2 screenPoint) {
    return HitBelow(root, screenPoint, false);
}

void PointerRouter::Press(const Touch& touch, Ref<PointerHandler> handler) {
    // A refused finger gets no grip, so its later moves and its lift reach nobody.
    if (handler && !IsFree(*handler)) return;
    grips[touch.fingerId] = {handler, touch.position};
    Deliver(handler, &PointerHandler::OnPointerDown, touch);
}

void PointerRouter::Move(const Touch& touch) {
    Grip* grip = grips.Find(touch.fingerId);
    if (!grip || !grip->handler || !grip->handler->IsActiveAndEnabled()) return;
    // Measured from where the finger came down, not from the last event. On a screen 1000 pixels
    // high it must be more than 12 pixels away. After a handover, the drag below already goes to
    // the new handler.
    if (Distance(touch.position, grip->start) > kDragThreshold * Screen::Size().y) HandOverDrag(touch, *grip);
    Deliver(grip->handler, &PointerHandler::OnDrag, touch);
}

void PointerRouter::Lift(const Touch& touch) {
    const Grip grip = grips.ValueOr(touch.fingerId, {});
    // The grip goes before the event, so the handler already counts as free while its hook runs.
    grips.erase(touch.fingerId);
    Deliver(grip.handler, &PointerHandler::OnPointerUp, touch, touch.phase == TouchPhase::Canceled);
}

bool PointerRouter::IsFree(const PointerHandler& handler) const {
    return handler.TakesSeveralFingers() ||
           std::ranges::none_of(grips, [&](const auto& entry) { return entry.second.handler == &handler; });
}

void PointerRouter::HandOverDrag(const Touch& touch, Grip& grip) {
    const Ref<PointerHandler> taker =
        NearestHandler(grip.handler->Object(), std::mem_fn(&PointerHandler::TakesOverDrags));
    // A holder that itself takes over drags is found first and so keeps the finger.
    if (!taker || taker == grip.handler || !IsFree(*taker)) return;
    // The grip changes hands before either hook runs. The old handler gets a canceled lift, and
    // only then does the new one get its press, at the finger's present position.
    Deliver(std::exchange(grip.handler, taker), &PointerHandler::OnPointerUp, touch, true);
    Deliver(taker, &PointerHandler::OnPointerDown, touch);
}

}  // namespace engine

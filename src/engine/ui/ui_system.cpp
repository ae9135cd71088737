/*
 * Keeps the canvases sorted and walks that one list for everything: from the back for drawing,
 * from the front for finding what a touch hits. Drawing passes placement, opacity and clip down
 * the tree by value, so a change made for one object reaches its children but not its siblings.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// What an object takes over from its parent when it is drawn.
struct Inherited {
    Mat4 placement;
    float alpha = 1;
    std::optional<Rect> clip;
};

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that don't meet give an empty one: spans 0 to 10 and 20 to 30 give 20 to 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

void DrawTree(SpriteList& list, const SceneObject& object, Inherited state) {
    const Ref<UiRect> rect = object.IsActive() ? object.GetComponent<UiRect>() : nullptr;
    // Ends the whole branch: children of an inactive object, or of one without a rectangle, are
    // not drawn.
    if (!rect) return;
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) state.alpha *= Clamp01(group->Alpha());
    if (state.alpha <= 0) return;
    state.placement *= Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale() * rect->DrawScale());

    list.SetClip(state.clip);
    Painter painter(list, state.placement, state.alpha);
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsEnabled() && graphic->Color().a > 0) graphic->Draw(painter, rect->LocalRect());
    }
    if (object.GetComponent<ClipRect>()) {
        // Narrowed after the object's own graphics are drawn, so the clip applies to its children
        // alone.
        state.clip = Overlap(rect->ScreenRect(), state.clip.value_or(rect->ScreenRect()));
    }
    for (const SceneObject* child : object.Children()) DrawTree(list, *child, state);
}

}  // namespace

UiSystem::UiSystem() {
    Rendering().SetOverlay(this);
}

UiSystem::~UiSystem() {
    Rendering().SetOverlay(nullptr);
}

void UiSystem::Add(Canvas& canvas) {
    // Among equal orders the canvas added last goes behind the others in the list, so it is drawn
    // on top and hit first.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
}

void UiSystem::Remove(const Canvas& canvas) {
    std::erase(canvases, &canvas);
}

Ref<PointerHandler> UiSystem::HandlerAt(Vec2 screenPoint) const {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const auto hit = HitTest((*canvas)->Object(), screenPoint)) return *hit;
    }
    return nullptr;
}

void UiSystem::DrawOverlay(SpriteList& list) {
    for (const Canvas* canvas : canvases) DrawTree(list, canvas->Object(), {});
    // Otherwise the clip of the last object drawn would stay set on the list.
    list.SetClip(std::nullopt);
}

void UiSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Pointers) RouteTouches();
    if (phase != FramePhase::Layout) return;
    Guarded("interface layout", [&] { BeforeLayout.Invoke(); });
    springs.Advance(Time::RealDelta());
    // Comes last, so that the layout takes up what the BeforeLayout handlers changed.
    for (Canvas* canvas : canvases) canvas->RefreshLayout();
}

void UiSystem::RouteTouches() {
    for (const Touch& touch : std::vector(Input::Touches())) {
        if (touch.phase == TouchPhase::Began) {
            router.Press(touch, HandlerAt(touch.position));
        } else if (touch.delta != Vec2()) {
            // A touch that moved in the frame it lifts gets its move before its lift.
            router.Move(touch);
        }
        if (touch.IsLifted()) router.Lift(touch);
    }
}

}  // namespace engine

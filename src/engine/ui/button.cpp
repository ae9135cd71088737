/*
 * Turns a press and its release into one click. `CanClick` is asked when the finger comes down and
 * again when it is lifted, and the second time the UI system must also name this button as the
 * handler under the finger. `PressablePoint` applies that same test to a few places on the button.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {

REGISTER_TYPE(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Field("onClick", &Button::onClick);
    schema.Field("interactable", &Button::interactable);
    schema.Field("pressedScale", &Button::pressedScale);
}

bool Button::CanClick() const {
    // Starts at the button's own object, so a group beside the button counts as well as those
    // above.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && !group->Interactable()) return false;
    }
    return interactable && IsActiveAndEnabled();
}

bool Button::IsPressableAt(Vec2 screenPoint) const {
    return CanClick() && PerRuntime<UiSystem>().HandlerAt(screenPoint) == this;
}

std::optional<Vec2> Button::PressablePoint() const {
    const Rect box = UiRect::Of(Object()).ScreenRect();
    // Shares of the size from the middle: a box 100 wide around x = 200 is tried at 200, then 170
    // and 230, then below and above. A covered middle thus need not rule the button out.
    for (const Vec2& share : {Vec2(0), Vec2(-0.3f, 0), Vec2(0.3f, 0), Vec2(0, -0.3f), Vec2(0, 0.3f)}) {
        const Vec2 point = box.Center() + box.Size() * share;
        if (Rect{{}, Screen::Size()}.Contains(point) && IsPressableAt(point)) return point;
    }
    return std::nullopt;
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = CanClick();
    if (pressed) PerRuntime<UiSystem>().Springs().Pull(UiRect::Of(Object()), pressedScale);
}

void Button::OnPointerUp(const PointerEvent& event) {
    // A refused press did not sink the button, so its release has nothing to undo.
    if (!std::exchange(pressed, false)) return;
    // Comes before the checks, so that a canceled or strayed press springs back too.
    PerRuntime<UiSystem>().Springs().Pull(UiRect::Of(Object()), 1);
    if (event.canceled || !IsPressableAt(event.position)) return;
    // A listener that fails, such as a sound, does not cost the button its action.
    Guarded("a listener of a button", [&] { OnClick.Invoke(); });
    onClick.Invoke();
}

}  // namespace engine

#pragma once

#include "engine/scene/bound_operation.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// Clicks when a finger that came down on it is lifted on it. It sinks while held and springs back.
class Button : public PointerHandler {
public:
    static void Describe(Schema<Button>& schema);

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether it is live and interactable, and so is every canvas group above it.
    bool CanClick() const;
    /// Whether a tap at the screen point would click it: nothing covers it there, and it is not scrolled out of view.
    bool IsPressableAt(Vec2 screenPoint) const;
    /// A point near its middle where a tap would click it, if there is one.
    std::optional<Vec2> PressablePoint() const;
    /// The name of the operation that content has bound to it; empty for none.
    std::string_view OperationName() const { return onClick.Name(); }

    /// Raised before the bound operation is called.
    Event<> OnClick;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    BoundOperation onClick;
    bool interactable = true;
    float pressedScale = 0.92f;

    bool pressed = false;
};

}  // namespace engine

#pragma once

#include "engine/ui/joystick.h"
#include "foundation/prelude.h"

namespace engine {
class Canvas;
}

namespace game {

/// The joystick jumps to wherever a finger comes down, and waits at its resting place in between.
class VisibleFloatingJoystick : public Joystick {
public:
    static void Describe(Schema<VisibleFloatingJoystick>& schema);

    bool IsInteractable() const { return isInteractable; }
    /// Switching it off lets go of the handle at once.
    void SetIsInteractable(bool value);
    void MoveToDefault();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vec2 defaultPosition{0.5f, 0.25f};  ///< In shares of the canvas's width and height.

    Ref<Canvas> rootCanvas;
    Vec2 restingCanvasSize;
    bool isInteractable = true;
    bool isHeld = false;
};

}  // namespace game

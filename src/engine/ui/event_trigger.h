#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

/// Passes the pointer events of its rectangle on to listeners.
class EventTrigger : public PointerHandler {
public:
    Event<const PointerEvent&> PointerDown;
    Event<const PointerEvent&> Drag;
    Event<const PointerEvent&> PointerUp;

private:
    bool TakesSeveralFingers() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { PointerDown.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { Drag.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Invoke(event); }
};

}  // namespace engine

#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What one finger did. Points are pixels from the screen's bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;             ///< Since the last event.
    bool canceled = false;  ///< It was not lifted here: the system or a scrolling list took it away.
};

/// While enabled, takes the touches that begin on its rectangle, or on a blocking graphic below it, until they end.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Otherwise, while one finger holds it, others reach nothing.
    virtual bool TakesSeveralFingers() const { return false; }
    /// Whether a finger that began on a handler below this one comes over to it once it drags.
    virtual bool TakesOverDrags() const { return false; }
};

}  // namespace engine

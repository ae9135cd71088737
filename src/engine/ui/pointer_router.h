#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"

namespace engine {

struct Touch;

/// The handler that a touch at the screen point would reach below `root`. None when nothing is hit there, and an empty
/// handle when a graphic stops the touch for nobody.
std::optional<Ref<PointerHandler>> HitTest(SceneObject& root, Vec2 screenPoint);

/// Turns touches into pointer events. A finger stays with the handler that it came down on.
class PointerRouter {
public:
    void Press(const Touch& touch, Ref<PointerHandler> handler);
    void Move(const Touch& touch);
    void Lift(const Touch& touch);

private:
    struct Grip {
        Ref<PointerHandler> handler;
        Vec2 start;
    };

    bool IsFree(const PointerHandler& handler) const;
    void HandOverDrag(const Touch& touch, Grip& grip);

    OrderedMap<int, Grip> grips;  ///< By finger.
};

}  // namespace engine

#pragma once

#include "engine/animation/animator.h"
#include "foundation/prelude.h"

namespace game {

/// Activates the animator's object and plays its state "Show" from the start.
void PlayShow(Animator& animator);
/// The bounce of a counter that changes or a card that is pressed.
void Bounce(SceneObject& object);

/// The first of `copies` whose object is inactive; else a new copy of the template, which joins them. None if the
/// template is broken, which has been told.
template <class T>
Ref<T> IdleCopy(std::vector<Ref<T>>& copies, const Template* original, SceneObject& parent) {
    for (const Ref<T>& copy : copies) {
        if (!copy->Object().IsActiveSelf()) return copy;
    }
    const Ref<T> copy = Instantiate<T>(original, parent);
    if (copy) copies.push_back(copy);
    return copy;
}

}  // namespace game

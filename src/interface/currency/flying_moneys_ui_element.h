#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/prelude.h"

namespace game {

/// The amount that pops up where money is paid. Its animation ends by calling `Deactivate`.
class FlyingMoneysUIElement : public Component {
public:
    static void Describe(Schema<FlyingMoneysUIElement>& schema);

    /// `spawnPoint` is a screen point.
    void Show(int value, Vec3 spawnPoint);
    void Deactivate();
    bool Active() const { return Object().IsActiveSelf(); }

private:
    Ref<Label> plusText;
    Ref<Animator> selfAnimator;
};

}  // namespace game

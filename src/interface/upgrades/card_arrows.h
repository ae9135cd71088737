#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/prelude.h"

namespace game {

/// The new value that rises from a card after a purchase. Its animation ends by calling `Deactivate`.
class CardArrows : public Component {
public:
    static void Describe(Schema<CardArrows>& schema);

    /// Starts at the object's position.
    void Activate(const SceneObject& parent, std::string text);
    void Deactivate();
    bool IsActive() const { return Object().IsActiveSelf(); }

private:
    Ref<Animator> selfAnimator;
    Ref<Label> textMesh;
};

}  // namespace game

#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, disables or lets touches through everything on and below its object.
/// The buttons and blocking graphics of a group that is both invisible and not interactable let touches through too.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether its buttons react.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether touches can hit anything in it.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine

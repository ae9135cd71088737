#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Tells the components of its object, through `OnBecameVisible` and `OnBecameInvisible`, when the meshes on and below
/// it enter and leave the main camera's view. It works without a screen too.
class VisibilityNotifier : public Component {
public:
    bool IsVisible() const { return visible; }

private:
    void OnLateUpdate() override;
    void OnDisable() override { visible = false; }
    bool IsInView() const;

    bool visible = false;
};

}  // namespace engine

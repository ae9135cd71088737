#pragma once

#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Turns a creature red for a moment.
class HitFlash {
public:
    /// Takes the meshes that are on and below the object now, so that what it later carries does not flash.
    void Collect(const SceneObject& creature);
    void Play() const;

private:
    struct Part {
        Ref<MeshRenderer> renderer;
        Color restingColor;
    };

    std::vector<Part> parts;
};

}  // namespace game

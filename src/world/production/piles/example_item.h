#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

/// The look of an item, which stands where a pile is empty to say what an ad would lay there.
class ExampleItem {
public:
    /// It starts hidden.
    void Create(const ThingConfig& thing, SceneObject& stand);
    /// It grows into view, and vanishes at once.
    void SetShown(bool shown) const;

private:
    Ref<SceneObject> visual;
};

}  // namespace game

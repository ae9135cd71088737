#pragma once

#include "foundation/prelude.h"

namespace game {

/// Puts a unit that fell off the world back onto the nearest ground that can be walked.
class FallModule {
public:
    static void Describe(Schema<FallModule>& schema);

    void Initialize(SceneObject& unit);
    /// Whether it moved the unit.
    bool TrySave(float deltaTime);

private:
    bool use = false;
    float delay = 0.7f;        ///< Game seconds between two checks.
    float minYPosition = -20;  ///< Relative to `startYPosition`.

    Ref<SceneObject> selfTransform;
    float startYPosition = 0;
    float nextUpdateTime = 0;
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"

namespace game::ObjectsPoolHelper {

/// Returns a pooled particle effect to the pool once it has played and its last particle is gone.
void AutoPushToPoolParticle(Ref<SceneObject> effect);
/// Plays a particle effect from the pool once, at a place in the world. Null plays nothing.
void PlayParticle(const Template* effect, Vec3 position);

}  // namespace game::ObjectsPoolHelper

#pragma once

#include "foundation/prelude.h"

namespace game::ObjectsPoolHelper {

/// Returns a pooled particle effect to the pool once it has played and its last particle is gone.
void AutoPushToPoolParticle(Ref<SceneObject> effect);

}  // namespace game::ObjectsPoolHelper

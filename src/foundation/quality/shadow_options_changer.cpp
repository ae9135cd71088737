/*
 * Swaps the renderer's global shadow distance on creation and puts the earlier one back on
 * destruction.
 */
#include "foundation/quality/shadow_options_changer.h"

#include "engine/render/render_system.h"

namespace game {

REGISTER_TYPE(ShadowOptionsChanger);

void ShadowOptionsChanger::Describe(Schema<ShadowOptionsChanger>& schema) {
    schema.Field("shadowDistance", &ShadowOptionsChanger::shadowDistance).Required();
}

void ShadowOptionsChanger::OnCreate() {
    // Read before the overwrite, as OnDestroy has no other source for it.
    oldShadowDistance = Rendering().ShadowDistance();
    Rendering().SetShadowDistance(shadowDistance);
}

void ShadowOptionsChanger::OnDestroy() {
    Rendering().SetShadowDistance(oldShadowDistance);
}

}  // namespace game

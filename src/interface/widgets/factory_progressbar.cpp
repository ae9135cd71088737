/*
 * Keeps an image filled to match its target's progress, read again at each late update.
 */
#include "interface/widgets/factory_progressbar.h"

#include "world/production/factories/has_progress.h"

namespace game {

REGISTER_TYPE(FactoryProgressbar);

void FactoryProgressbar::Describe(Schema<FactoryProgressbar>& schema) {
    schema.Field("progressImage", &FactoryProgressbar::progressImage).Required();
}

void FactoryProgressbar::Init(IHasProgress& newTarget) {
    target = newTarget;
    // Draws at once, so the bar does not wait for the next late update.
    OnLateUpdate();
}

void FactoryProgressbar::OnLateUpdate() {
    if (target) progressImage->SetFillAmount(target->ProgressFactor());
}

}  // namespace game

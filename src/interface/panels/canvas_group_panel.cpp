/*
 * Shows and hides a panel by fading its canvas group, with one fade at a time.
 */
#include "interface/panels/canvas_group_panel.h"

#include "engine/animation/tween.h"

namespace game {

REGISTER_TYPE(CanvasGroupPanel);

void CanvasGroupPanel::Describe(Schema<CanvasGroupPanel>& schema) {
    schema.Base<BasePanel>();
    schema.Field("selfCanvas", &CanvasGroupPanel::selfCanvas);
    schema.Field("appearingTime", &CanvasGroupPanel::appearingTime);
}

void CanvasGroupPanel::Show() {
    CanvasGroup& group = SelfCanvas();
    // Otherwise the end of a running fade out would deactivate the panel just shown.
    Tweens::Kill(group);
    Activate();
    // The time shrinks with the distance left: from alpha 0.6, a half-second fade takes 0.2
    // seconds.
    Tweens::Fade(group, 1, (1 - group.Alpha()) * appearingTime).RealTime();
}

void CanvasGroupPanel::Hide() {
    CanvasGroup& group = SelfCanvas();
    Tweens::Kill(group);
    Tweens::Fade(group, 0, group.Alpha() * appearingTime).RealTime().OnComplete(this, &CanvasGroupPanel::Deactivate);
}

void CanvasGroupPanel::Deactivate() {
    BasePanel::Deactivate();
    // The next `Show` then starts from transparent, even after a deactivation without a fade.
    SelfCanvas().SetAlpha(0);
}

CanvasGroup& CanvasGroupPanel::SelfCanvas() const {
    return selfCanvas ? *selfCanvas : *GetComponent<CanvasGroup>();
}

}  // namespace game

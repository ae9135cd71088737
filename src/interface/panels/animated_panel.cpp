/*
 * Turns showing and hiding into plays of two animator states, which must both exist.
 */
#include "interface/panels/animated_panel.h"

namespace game {

REGISTER_TYPE(AnimatedPanel);

void AnimatedPanel::Describe(Schema<AnimatedPanel>& schema) {
    schema.Base<BasePanel>();
    schema.Field("selfAnimator", &AnimatedPanel::selfAnimator);
}

void AnimatedPanel::Show() {
    // The last "Hide" ended by deactivating the object, so it is activated before the state plays.
    Object().SetActive(true);
    SelfAnimator().Play("Show");
}

void AnimatedPanel::Hide() {
    SelfAnimator().Play("Hide");
}

void AnimatedPanel::Validate() const {
    SelfAnimator().RequireStates({"Show", "Hide"});
}

Animator& AnimatedPanel::SelfAnimator() const {
    return selfAnimator ? *selfAnimator : *GetComponent<Animator>();
}

}  // namespace game

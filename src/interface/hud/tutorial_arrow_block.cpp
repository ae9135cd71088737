/*
 * Holds the tutorial block open until the player presses continue, which works only once
 * `delayToShowNoThanks` has run out. `OnStartHide` is raised on every `Hide`, whether or not a
 * press caused it.
 */
#include "interface/hud/tutorial_arrow_block.h"

#include "interface/panels/group_fades.h"

namespace game {

REGISTER_TYPE(TutorialArrowBlock);

void TutorialArrowBlock::Describe(Schema<TutorialArrowBlock>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("noThanksGroup", &TutorialArrowBlock::noThanksGroup).Required();
    schema.Field("delayToShowNoThanks", &TutorialArrowBlock::delayToShowNoThanks);
    schema.Operation("OnPressContinue", &TutorialArrowBlock::OnPressContinue);
}

void TutorialArrowBlock::Show() {
    CanvasGroupPanel::Show();
    isActive = true;
}

void TutorialArrowBlock::Hide() {
    CanvasGroupPanel::Hide();
    OnStartHide.Invoke();
}

void TutorialArrowBlock::OnPressContinue() {
    if (delayToShowNoThanks > 0 || !isActive) return;
    // Cleared before hiding, so that a second press during the fade does not raise `OnStartHide`
    // again.
    isActive = false;
    Hide();
}

void TutorialArrowBlock::OnCreate() {
    const bool atOnce = delayToShowNoThanks <= 0;
    noThanksGroup->SetAlpha(atOnce ? 1 : 0);
    noThanksGroup->SetInteractable(atOnce);
}

void TutorialArrowBlock::OnUpdate() {
    // The field itself is the countdown and is not refilled, so a later `Show` finds the button
    // ready.
    if (delayToShowNoThanks <= 0) return;
    delayToShowNoThanks -= Time::Delta();
    if (delayToShowNoThanks > 0) return;
    noThanksGroup->SetInteractable(true);
    GroupFades::To(*noThanksGroup, 1);
}

}  // namespace game

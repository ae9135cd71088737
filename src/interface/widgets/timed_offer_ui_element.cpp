/*
 * Runs the fades of an offer's button and of the faces inside it. Show and Hide act on the whole
 * button through mineGroup, while TurnTo and StartWith choose among the groups that Faces returns,
 * which a derived class may extend. currentFace remembers the choice.
 */
#include "interface/widgets/timed_offer_ui_element.h"

#include "interface/panels/group_fades.h"

namespace game {

void TimedOfferUIElement::Describe(Schema<TimedOfferUIElement>& schema) {
    schema.Base<TicketsUIElementBase>();
    schema.Field("plusText", &TimedOfferUIElement::plusText).Required();
    schema.Field("timerText", &TimedOfferUIElement::timerText).Required();
    schema.Field("plusGroup", &TimedOfferUIElement::plusGroup).Required();
    schema.Field("timerGroup", &TimedOfferUIElement::timerGroup).Required();
}

void TimedOfferUIElement::Show() {
    SetInteractable(true);
    GroupFades::To(*mineGroup, 1);
    OnTicketsCountChanged();
}

void TimedOfferUIElement::Hide() {
    // The button keeps taking touches until the fade has finished.
    GroupFades::To(*mineGroup, 0).OnComplete(this, [this] { SetInteractable(false); });
}

void TimedOfferUIElement::HideImmediatelly() {
    GroupFades::Set(*mineGroup, 0);
    SetInteractable(false);
}

void TimedOfferUIElement::ShowDelay(float seconds) {
    timerText->SetText(TimerText(seconds));
    TurnTo(timerGroup);
}

void TimedOfferUIElement::TurnTo(Ref<CanvasGroup> face) {
    // Turning to the face already chosen does nothing, so ShowDelay can be called repeatedly to
    // update the time without restarting the fade.
    if (std::exchange(currentFace, face) == face) return;
    for (const Ref<CanvasGroup>& each : Faces()) each == face ? GroupFades::Appear(*each) : GroupFades::Vanish(*each);
}

void TimedOfferUIElement::StartWith(Ref<CanvasGroup> face) {
    currentFace = face;
    for (const Ref<CanvasGroup>& each : Faces()) GroupFades::Switch(*each, each == face);
}

std::string TimerText(float seconds) {
    // 65.9 gives 01:05 and a negative time gives 00:00. Minutes are not wrapped into hours, so
    // 3600 gives 60:00.
    const int whole = std::max(TruncateToInt(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace game

/*
 * Derives a group's visibility from a set of tokens. `Show` and `Hide` change the set, and only a
 * real change restarts the fade, whose direction depends on whether any token remains.
 */
#include "interface/panels/panel_hider.h"

namespace game {
namespace {

void SetShown(CanvasGroup& group, bool shown) {
    group.SetInteractable(shown);
    group.SetAlpha(shown ? 1 : 0);
}

}  // namespace

REGISTER_TYPE(PanelHider);

void PanelHider::Describe(Schema<PanelHider>& schema) {
    schema.Field("speed", &PanelHider::speed);
    schema.Field("startFromHiden", &PanelHider::startFromHiden);
}

void PanelHider::Show(const Trackable* tokenObject, bool instant) {
    // If two holders hide the panel, the first to give its token back leaves it hidden.
    if (!hideTokens.erase(tokenObject->Life())) return;
    instantShow = instant;
    UpdateVisibility();
}

void PanelHider::Hide(const Trackable* tokenObject, bool instant) {
    if (!hideTokens.insert(tokenObject->Life())) return;
    instantHide = instant;
    UpdateVisibility();
}

bool PanelHider::IsFullShowed() const {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    return group && group->Alpha() >= 1;
}

void PanelHider::OnCreate() {
    // Without a token, the update on enabling then fades the group in from nothing.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>(); group && startFromHiden) SetShown(*group, false);
}

void PanelHider::OnEnable() {
    UpdateVisibility();
}

void PanelHider::UpdateVisibility() {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) return;
    // An inactive object takes its final state at once, without a routine.
    if (!Object().IsActive()) return SetShown(*group, !HasHideTokens());
    fade.Stop();
    fade = StartRoutine(HasHideTokens() ? FadeOut(group) : FadeIn(group));
}

Routine PanelHider::FadeOut(Ref<CanvasGroup> group) {
    group->SetInteractable(false);
    // At a speed of 2 a full fade takes half a second. Input is refused from the start here, but
    // `FadeIn` accepts it only at the end.
    while (!instantHide && group->Alpha() > 0) {
        co_await NextFrame();
        group->SetAlpha(group->Alpha() - Time::Delta() * speed);
    }
    // The last step can pass zero, so the exact value is set here.
    SetShown(*group, false);
}

Routine PanelHider::FadeIn(Ref<CanvasGroup> group) {
    while (!instantShow && group->Alpha() < 1) {
        co_await NextFrame();
        group->SetAlpha(group->Alpha() + Time::Delta() * speed);
    }
    SetShown(*group, true);
}

}  // namespace game

/*
 * Fades or switches canvas groups, ending the group's running fade each time so that the latest
 * call decides.
 */
#include "interface/panels/group_fades.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

Tween GroupFades::To(CanvasGroup& group, float alpha) {
    Tweens::Kill(group);
    return Tweens::Fade(group, alpha, kFadeSeconds);
}

void GroupFades::Set(CanvasGroup& group, float alpha) {
    Tweens::Kill(group);
    group.SetAlpha(alpha);
}

void GroupFades::Appear(CanvasGroup& group) {
    // A group still active keeps its alpha, so one caught halfway through vanishing turns back
    // without a jump.
    if (!group.Object().IsActiveSelf()) group.SetAlpha(0);
    group.Object().SetActive(true);
    group.SetInteractable(true);
    To(group, 1);
}

void GroupFades::Vanish(CanvasGroup& group) {
    group.SetInteractable(false);
    // Tied to the fade's completion, so that an `Appear` in between also cancels the deactivation.
    To(group, 0).OnComplete(&group, [&group] { group.Object().SetActive(false); });
}

void GroupFades::Switch(CanvasGroup& group, bool shown) {
    Set(group, shown ? 1 : 0);
    group.Object().SetActive(shown);
    group.SetInteractable(shown);
}

}  // namespace game

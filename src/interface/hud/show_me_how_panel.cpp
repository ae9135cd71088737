/*
 * Shows a hint text and, if asked, a finger that appears after a short delay and leaves after
 * `fingerTime` or a press on the quest block. Closing is left to the animator, so `Hide` only
 * removes the finger and fires the trigger.
 */
#include "interface/hud/show_me_how_panel.h"

#include "interface/panels/group_fades.h"
#include "interface/sdk/orvane.h"
#include "quests/hud/quest_visual_block.h"

namespace game {
namespace {

constexpr float kFingerDelay = 0.75f;  ///< Game seconds.

}  // namespace

REGISTER_TYPE(ShowMeHowPanel);

void ShowMeHowPanel::Describe(Schema<ShowMeHowPanel>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("textMesh", &ShowMeHowPanel::textMesh).Required();
    schema.Field("fingerObject", &ShowMeHowPanel::fingerObject).Required();
    schema.Field("fingerTime", &ShowMeHowPanel::fingerTime);
    schema.Field("questBlock", &ShowMeHowPanel::questBlock);
    schema.Field("selfAnimator", &ShowMeHowPanel::selfAnimator).Required();
}

void ShowMeHowPanel::SetShowMeHowTutorial(std::string_view localization, bool useFinger) {
    textMesh->SetText(Orvane::getLocalizedString(localization));
    // A trigger still pending from an earlier `Hide` would close the hint as it opens.
    selfAnimator->ResetTrigger("Hide");
    CanvasGroupPanel::Show();
    if (!useFinger) return;
    if (questBlock) {
        // Removed first, so that repeated calls do not subscribe twice.
        questBlock->OnPressed.Unsubscribe(this);
        questBlock->OnPressed.Subscribe(this, &ShowMeHowPanel::HideFinger);
    }
    StopAllRoutines();
    StartRoutine(PointFinger());
}

void ShowMeHowPanel::Hide() {
    if (questBlock) questBlock->OnPressed.Unsubscribe(this);
    HideFinger();
    selfAnimator->SetTrigger("Hide");
}

void ShowMeHowPanel::OnDisable() {
    StopAllRoutines();
    // Switched off rather than faded, so the finger is not left half visible for the next time.
    GroupFades::Switch(*fingerObject, false);
}

Routine ShowMeHowPanel::PointFinger() {
    co_await Seconds(kFingerDelay);
    GroupFades::Switch(*fingerObject, true);
    co_await Seconds(fingerTime);
    // This stops the very routine it is called from, so it has to stay the last step.
    HideFinger();
}

void ShowMeHowPanel::HideFinger() {
    StopAllRoutines();
    GroupFades::Vanish(*fingerObject);
}

}  // namespace game

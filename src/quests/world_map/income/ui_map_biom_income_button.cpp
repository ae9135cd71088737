/*
 * Shows the waiting money, the rate per minute and the progress of one biome, read from its
 * controller on every update. A press is passed on through OnClickOpen, and the subscribed panel
 * does the claiming. The button also owns the tutorial finger, which a stored preference turns off
 * for good.
 */
#include "quests/world_map/income/ui_map_biom_income_button.h"

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "interface/sdk/orvane.h"
#include "quests/world_map/income/map_biom_income_controller.h"

namespace game {
namespace {

constexpr char kHintDoneKey[] = "PP_mpt";
constexpr float kProgressToShowHint = 0.1f;
// Progress falls below this after a claim, also one made from the panel's window. The finger then
// goes, but the hint is not marked as done.
constexpr float kProgressToDropHint = 0.05f;

}  // namespace

REGISTER_TYPE(UiMapBiomIncomeButton);

void UiMapBiomIncomeButton::Describe(Schema<UiMapBiomIncomeButton>& schema) {
    schema.Field("button", &UiMapBiomIncomeButton::button).Required();
    schema.Field("amountText", &UiMapBiomIncomeButton::amountText).Required();
    schema.Field("revenueText", &UiMapBiomIncomeButton::revenueText).Required();
    schema.Field("progress", &UiMapBiomIncomeButton::progress).Required();
    schema.Field("tutorialFingerTemplate", &UiMapBiomIncomeButton::tutorialFingerTemplate);
}

void UiMapBiomIncomeButton::OnCreate() {
    button->OnClick.Subscribe(this, &UiMapBiomIncomeButton::OnButtonClick);
}

void UiMapBiomIncomeButton::Initialize(MapBiomIncomeController& biom) {
    controller = biom;
    StartRoutine(ShowHint());
}

// Checks once, a frame after binding. Progress that passes the threshold later brings no finger
// until a button is bound again.
Routine UiMapBiomIncomeButton::ShowHint() {
    co_await NextFrame();
    if (!Prefs::HasKey(kHintDoneKey) && tutorialFingerTemplate && controller->CurrentProgress() > kProgressToShowHint) {
        tutorialFinger = Instantiate(tutorialFingerTemplate, Object());
    }
}

void UiMapBiomIncomeButton::OnUpdate() {
    // Nothing can be shown until Initialize has bound a biome.
    if (!controller) return;
    const std::string minute = Orvane::getLocalizedString(GlobalConstants::Localize::MIN);
    amountText->SetText(fmt::format("{}/{}", controller->CurrentMoneyForAdd(1), controller->MaxMoney()));
    revenueText->SetText(fmt::format("{:.7g}/{}", controller->GetMoneyForSpan(60), minute));
    progress->SetFillAmount(controller->CurrentProgress());
    if (controller->CurrentProgress() < kProgressToDropHint) Destroy(tutorialFinger);
}

void UiMapBiomIncomeButton::OnButtonClick() {
    OnClickOpen.Invoke(*this);
    // Only a press while the finger is there marks the hint as done; other presses leave the
    // preference alone.
    if (!tutorialFinger) return;
    Destroy(tutorialFinger);
    Prefs::SetInt(kHintDoneKey, 1);
    Prefs::Flush();
}

}  // namespace game

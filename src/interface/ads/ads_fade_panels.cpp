/*
 * Counts an ad notice down and then starts the ad. Show stores the callback and the delay,
 * OnShowed may begin the count, and OnUpdate drains it until ShowAds fires the callback. The two
 * panels differ in how Refresh draws the rest.
 */
#include "interface/ads/ads_fade_panels.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(AdsFadePanelBig);
REGISTER_TYPE(AdsFadePanelSmall);

void AdsFadePanelBase::Describe(Schema<AdsFadePanelBase>& schema) {
    schema.Field("selfAnimator", &AdsFadePanelBase::selfAnimator).Required();
    schema.Operation("OnShowed", &AdsFadePanelBase::OnShowed);
    schema.Operation("ShowAds", &AdsFadePanelBase::ShowAds);
}

void AdsFadePanelBase::Show(Callback<> onShowed, const AdsFadeRemoteInfo& /*info*/, float readDelay) {
    OnShowedAction = std::move(onShowed);
    baseDelayToShow = delayToShow = readDelay;
    isCounting = false;
    Object().SetActive(true);
    selfAnimator->Play("Show");
    Refresh();
}

void AdsFadePanelBase::OnUpdate() {
    if (!isCounting) return;
    delayToShow = std::max(delayToShow - Time::Delta(), 0.0f);
    Refresh();
    if (delayToShow <= 0) ShowAds();
}

void AdsFadePanelBase::ShowAds() {
    isCounting = false;
    // The member is emptied before the callback runs, so a Show made from inside it keeps its new
    // callback.
    std::exchange(OnShowedAction, nullptr)();
}

void AdsFadePanelBase::Deactivate() {
    Object().SetActive(false);
}

void AdsFadePanelBig::Describe(Schema<AdsFadePanelBig>& schema) {
    schema.Base<AdsFadePanelBase>();
    schema.Field("timeImage", &AdsFadePanelBig::timeImage).Required();
    schema.Field("timerBlock", &AdsFadePanelBig::timerBlock).Required();
}

void AdsFadePanelBig::Show(Callback<> onShowed, const AdsFadeRemoteInfo& info, float readDelay) {
    AdsFadePanelBase::Show(std::move(onShowed), info, readDelay);
    showTimer = info.showTimer;
    timerBlock->SetActive(showTimer);
}

void AdsFadePanelBig::OnShowed() {
    // With the timer off, counting does not start, and the ad waits for a direct ShowAds call.
    isCounting = showTimer;
}

void AdsFadePanelBig::Refresh() {
    // With 3 of 4 seconds left the fill is 0.75. A zero delay would divide by zero, so the ring
    // stays full.
    timeImage->SetFillAmount(baseDelayToShow > 0 ? delayToShow / baseDelayToShow : 1);
}

void AdsFadePanelSmall::Describe(Schema<AdsFadePanelSmall>& schema) {
    schema.Base<AdsFadePanelBase>();
    schema.Field("text", &AdsFadePanelSmall::text).Required();
}

void AdsFadePanelSmall::OnShowed() {
    isCounting = true;
}

void AdsFadePanelSmall::Refresh() {
    // Rounding up shows 3 for 2.1 seconds, and 0 comes only when the time is out.
    text->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::AD_IN_CURRENT, CeilToInt(delayToShow)));
}

}  // namespace game

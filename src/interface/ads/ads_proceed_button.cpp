/*
 * Shows on a rewarded button whether a ticket, an ad or neither is at hand. Refresh asks for
 * readiness and redraws; it runs on Activate, on a change of the ticket count, and from OnUpdate
 * once something becomes ready. The multiply button adds its factor and a fade-out.
 */
#include "interface/ads/ads_proceed_button.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/sdk/orvane_app.h"

namespace game {

REGISTER_TYPE(AdsProceedButton);
REGISTER_TYPE(AdsMultiplyButton);

void AdsProceedButton::Describe(Schema<AdsProceedButton>& schema) {
    schema.Field("selfAnimator", &AdsProceedButton::selfAnimator).Required();
    schema.Field("claimBlock", &AdsProceedButton::claimBlock).Required();
    schema.Field("waitForAdsBlock", &AdsProceedButton::waitForAdsBlock).Required();
    schema.Field("ticketsBlock", &AdsProceedButton::ticketsBlock);
}

void AdsProceedButton::Activate(RewardType type) {
    rewardType = type;
    Refresh();
}

void AdsProceedButton::OnCreate() {
    Game::RewardedTicketsController().OnTicketsCountChanged.Subscribe(this, &AdsProceedButton::Refresh);
}

void AdsProceedButton::OnUpdate() {
    // Polling stops once something is ready, so the animation is not replayed every frame.
    if (!isAdsReady && Game::RewardedController().RewardReady(rewardType)) Refresh();
}

void AdsProceedButton::Refresh() {
    // A ticket counts as ready here by the default argument of RewardReady, so isAdsReady can be
    // true with no ad loaded.
    isAdsReady = Game::RewardedController().RewardReady(rewardType);
    UpdateActiveState();
}

void AdsProceedButton::UpdateActiveState() {
    const bool hasTicket = Game::RewardedTicketsController().TicketsCount() > 0;
    selfAnimator->Play(hasTicket || isAdsReady ? "Play" : "Idle");
    // Exactly one flag is true, and a ticket beats an ad: with both at hand the flags are true,
    // false, false.
    SetBlocks(hasTicket, !hasTicket && isAdsReady, !hasTicket && !isAdsReady);
}

void AdsProceedButton::SetBlocks(bool tickets, bool claim, bool wait) {
    // This field is not Required in Describe, so it may be null; the other two blocks are still
    // set.
    if (ticketsBlock) {
        ticketsBlock->SetActive(tickets);
    } else {
        Log::Error("Forget to assign tickets on {}", Object().Name());
    }
    claimBlock->SetActive(claim);
    waitForAdsBlock->SetActive(wait);
}

void AdsMultiplyButton::Describe(Schema<AdsMultiplyButton>& schema) {
    schema.Base<AdsProceedButton>();
    schema.Field("multiplyText", &AdsMultiplyButton::multiplyText).Required();
}

void AdsMultiplyButton::Activate(RewardType type) {
    AdsProceedButton::Activate(type);
    multiplyText->SetText(fmt::format("x{}", Game::RewardedController().RewardMultiplier()));
    OrvaneSceneAnalHelper::TrackRewardedOffer(OrvaneApp::kRewardedMultiplyReward);
}

void AdsMultiplyButton::Hide() {
    constexpr float kFadeSeconds = 0.5f;
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    // Stops presses during the half-second fade, while the button can still be seen.
    group.SetInteractable(false);
    Tweens::Fade(group, 0, kFadeSeconds);
}

}  // namespace game

/*
 * Sells one aspect for a rewarded ad and follows whether it runs. Initialize picks the look and
 * subscribes to the player's aspects; ShowAds requests the ad and hands over a callback that adds
 * the aspect. That callback leaves activeAspect to OnAspectAdded, so an aspect from another source
 * counts as well.
 */
#include "interface/ads/ads_bonuses_button.h"

#include "characters/aspects/base_aspect.h"
#include "characters/aspects/character_aspects_controller.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_request.h"
#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(AdsBonusesButton);

void AdsBonusesButton::VisualInfo::Describe(Schema<VisualInfo>& schema) {
    schema.Field("AspectType", &VisualInfo::AspectType).Required();
    schema.Field("ActiveObject", &VisualInfo::ActiveObject).Required();
    schema.Field("Text", &VisualInfo::Text).Required();
}

void AdsBonusesButton::Describe(Schema<AdsBonusesButton>& schema) {
    schema.Field("textMesh", &AdsBonusesButton::textMesh).Required();
    schema.Field("aspectType", &AdsBonusesButton::aspectType);
    schema.Field("visuals", &AdsBonusesButton::visuals);
    schema.Operation("ShowAds", &AdsBonusesButton::ShowAds);
}

void AdsBonusesButton::Initialize(CharacterAspectsController& controller) {
    for (const VisualInfo& visual : visuals) {
        visual.ActiveObject->SetActive(visual.AspectType == aspectType);
        if (visual.AspectType == aspectType) textMesh->SetText(Orvane::getLocalizedString(visual.Text.key));
    }
    aspectsController = controller;
    controller.OnAspectAdded.Subscribe(this, &AdsBonusesButton::OnAspectAdded);
    controller.OnAspectRemoved.Subscribe(this, &AdsBonusesButton::OnAspectRemoved);
    // An aspect that began before the subscription is passed in by hand, since its start was not
    // heard.
    if (const auto running = controller.GetAspectOfType(aspectType)) OnAspectAdded(*running);
}

void AdsBonusesButton::ShowAds() {
    // A finished aspect that has not been removed yet does not block a new ad.
    if (activeAspect && !activeAspect->IsFinished()) return;
    const auto grant = [this] {
        aspectsController->AddAspect(aspectType, true, false);
        // Sits in the callback with the grant, so asking for an ad does not by itself move the
        // interstitial time.
        Game::InterstitialsController().UpdateNextInterstitialTime();
    };
    RequestRewarded(RewardedController::AspectTypeToReward(aspectType), {this, grant});
}

void AdsBonusesButton::Clear() {
    activeAspect = nullptr;
    SetEnabled(false);
}

void AdsBonusesButton::OnAspectAdded(const BaseAspect& aspect) {
    if (aspect.AspectType() != aspectType) return;
    // Set before the event, so a listener that asks IsAspectActive gets true.
    activeAspect = aspect;
    OnActivated.Invoke(*this);
}

void AdsBonusesButton::OnAspectRemoved(const BaseAspect& aspect) {
    // OnActivated has no counterpart here, so a button that slid away does not come back when its
    // aspect ends.
    if (aspect.AspectType() == aspectType) activeAspect = nullptr;
}

}  // namespace game

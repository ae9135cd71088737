/*
 * Runs the window that trades a rewarded ad for an aspect. SetAdsInfo stores the aspect, its
 * controller and the reward type, and Show hands that type to the button. A press requests the ad,
 * and OnRewardShowed grants the aspect, closes the window and delays the next interstitial.
 */
#include "interface/ads/ads_item_panel.h"

#include "characters/aspects/aspect_config.h"
#include "characters/aspects/character_aspects_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/ads/ads_proceed_button.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_request.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/finish/unlockable_camera_block.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

// Whole minutes are written as minutes, the rest as whole seconds: 120 gives 2 with the minute
// label, 90 gives 90 with the second label, and 90.5 is cut to 90.
std::string DurationText(float duration) {
    constexpr int kSecondsPerMinute = 60;
    const int seconds = TruncateToInt(duration);
    const bool inMinutes = std::fmod(duration, kSecondsPerMinute) == 0;
    return std::to_string(inMinutes ? seconds / kSecondsPerMinute : seconds) +
           Orvane::getLocalizedString(inMinutes ? GlobalConstants::Localize::MIN : GlobalConstants::Localize::SEC);
}

}  // namespace

REGISTER_TYPE(AdsItemPanel);

void AdsItemPanel::Describe(Schema<AdsItemPanel>& schema) {
    schema.Base<AnimatedPanel>();
    schema.Field("objectName", &AdsItemPanel::objectName).Required();
    schema.Field("objectDescription", &AdsItemPanel::objectDescription).Required();
    schema.Field("objectMultiplyDescription", &AdsItemPanel::objectMultiplyDescription).Required();
    schema.Field("timerObject", &AdsItemPanel::timerObject).Required();
    schema.Field("timerText", &AdsItemPanel::timerText).Required();
    schema.Field("adsButton", &AdsItemPanel::adsButton).Required();
    schema.Field("appearConfig", &AdsItemPanel::appearConfig);
    schema.Operation("OnPressShowAds", &AdsItemPanel::OnPressShowAds);
    schema.Operation("OnPressNoThanks", &AdsItemPanel::OnPressNoThanks);
}

void AdsItemPanel::SetAdsInfo(const AspectConfig* config, Ref<CharacterAspectsController> controller, RewardType type) {
    aspectConfig = config;
    aspectsController = controller;
    rewardType = type;

    UnlockableCameraBlock::Show(config->CameraObject);
    objectName->SetText(Orvane::getLocalizedString(config->DescriptionName.key));
    objectDescription->SetText(config->DescriptionText);
    objectMultiplyDescription->SetText(config->GetMultiplyDescriptionText());
    // The offer is reported when the window is filled, not when it is shown, so filling it twice
    // reports it twice.
    OrvaneSceneAnalHelper::TrackRewardedOffer(config->GetAdsName());
    timerObject->SetActive(!config->IsInfinite());
    timerText->SetText(DurationText(config->Duration()));
}

void AdsItemPanel::Show() {
    isActive = true;
    if (const Ref<GameUIController> screen = GameUIController::Instance(); screen && screen->AdsNotReadyAnimator()) {
        screen->AdsNotReadyAnimator()->Object().SetActive(false);
    }
    AnimatedPanel::Show();
    // Without a prior SetAdsInfo this would pass the EnchantedTool default, or the type of the
    // previous offer.
    adsButton->Activate(rewardType);
    Game::UiSoundEventReceiver().Play(appearConfig);
    OnStartShows.Invoke();
}

void AdsItemPanel::Deactivate() {
    AnimatedPanel::Deactivate();
    isActive = false;
}

void AdsItemPanel::OnPressShowAds() {
    RequestRewarded(rewardType, {this, &AdsItemPanel::OnRewardShowed});
}

void AdsItemPanel::OnRewardShowed() {
    aspectsController->AddAspect(aspectConfig->AspectType(), true, false);
    OnTaken.Invoke();
    // Taking the offer closes the window by the same path as refusing it, so OnStartHide follows
    // OnTaken and does not by itself mean a refusal.
    OnPressNoThanks();
    // Restarts the interstitial gap, so that one does not come right after the rewarded ad.
    Game::InterstitialsController().UpdateNextInterstitialTime();
}

void AdsItemPanel::OnPressNoThanks() {
    Hide();
    OnStartHide.Invoke();
}

}  // namespace game

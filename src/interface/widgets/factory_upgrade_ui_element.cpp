/*
 * Lets the player speed up a factory through a rewarded ad. Initialize binds the widget to one
 * module and picks the first face; a press requests the reward, and Grant, handed over as the
 * callback, applies it. The remote setting behind BoostsAllFactories is read at the press to
 * choose the reward type and again in Grant, so it is not remembered in between.
 */
#include "interface/widgets/factory_upgrade_ui_element.h"

#include "characters/aspects/character_aspects_controller.h"
#include "foundation/game.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_request.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/sdk/orvane.h"
#include "world/production/factories/advertesiment_module.h"

namespace game {
namespace {

/// With the boosts panel in use, the ad speeds up every factory and not only this one.
bool BoostsAllFactories() {
    return Game::AdsBonusBehaviourController().RemoteData().UseAdsPanel;
}

}  // namespace

REGISTER_TYPE(FactoryUpgradeUIElement);

void FactoryUpgradeUIElement::Describe(Schema<FactoryUpgradeUIElement>& schema) {
    schema.Base<TimedOfferUIElement>();
    schema.Operation("OnPressReward", &FactoryUpgradeUIElement::OnPressReward);
}

void FactoryUpgradeUIElement::Initialize(AdvertesimentModule& module) {
    advertisementModule = module;
    // A bonus that is already running opens on the timer, with no fade from the offer.
    StartWith(module.BonusActive() ? timerGroup : plusGroup);
    plusText->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::MEGA_E_SPEED));
}

void FactoryUpgradeUIElement::Show() {
    TimedOfferUIElement::Show();
    OrvaneSceneAnalHelper::TrackRewardedOffer(RewardedController::GetRewardAdName(RewardType::UpgradeFactory));
}

void FactoryUpgradeUIElement::HideAll() {
    // Show has no matching SetActive(true), so a caller who wants the widget back must activate
    // the object as well.
    HideImmediatelly();
    Object().SetActive(false);
}

void FactoryUpgradeUIElement::ProceedAfterTimer() {
    TurnTo(plusGroup);
}

void FactoryUpgradeUIElement::OnPressReward() {
    const RewardType type = BoostsAllFactories() ? RewardType::UpgradeSeveralFactories : RewardType::UpgradeFactory;
    RequestRewarded(type, {this, &FactoryUpgradeUIElement::Grant});
}

void FactoryUpgradeUIElement::Grant() {
    // The module may be unset or gone by the time the reward arrives, hence the check. With the
    // panel in use the module still gets its own boost, and the player's aspect comes on top.
    if (advertisementModule) advertisementModule->ApplyAdvertisement();
    const auto aspects = CharacterAspectsController::OfPlayer();
    if (aspects && BoostsAllFactories()) aspects->AddAspect(AspectType::UpgradeSeveralFactories, true, false);
}

}  // namespace game

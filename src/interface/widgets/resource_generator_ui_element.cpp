/*
 * Offers a batch of things from a generator in return for a rewarded ad. Initialize stores the
 * generator and reward type and must run before the other methods are of use. The widget moves
 * between the offer, the timer and the full face by asking the generator whether it can take more
 * things. A press goes through RequestRewarded, and Grant then adds the batch and starts a short
 * pause.
 */
#include "interface/widgets/resource_generator_ui_element.h"

#include "interface/ads/rewarded_request.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/panels/ui_extensions.h"
#include "world/production/resource_generator.h"

namespace game {
namespace {

constexpr float kPauseAfterReward = 1;  ///< Game seconds in which a second press asks for no ad.

}  // namespace

REGISTER_TYPE(ResourceGeneratorUIElement);

void ResourceGeneratorUIElement::Describe(Schema<ResourceGeneratorUIElement>& schema) {
    schema.Base<TimedOfferUIElement>();
    schema.Field("iconImage", &ResourceGeneratorUIElement::iconImage).Required();
    schema.Field("fullGroup", &ResourceGeneratorUIElement::fullGroup).Required();
    schema.Operation("OnPressReward", &ResourceGeneratorUIElement::OnPressReward);
}

void ResourceGeneratorUIElement::Initialize(IResourceGenerator& generator, RewardType rewardType) {
    resourcesGenerator = generator;
    selfRewardType = rewardType;
    StartWith(generator.AbleAddThings() ? plusGroup : fullGroup);
    plusText->SetText(fmt::format("+{}", generator.ItemsPerAsk()));
    // Measured in the first call alone, so a later Initialize fits its icon to the authored box,
    // whatever size the rectangle has by then.
    if (!iconSize) iconSize = iconImage->Rectangle().Size();
    UIExtensions::SetSpriteWithFit(*iconImage, generator.Icon(), iconSize);
    iconImage->Object().SetActive(generator.Icon() != nullptr);
}

void ResourceGeneratorUIElement::ProceedAfterTimer() {
    TurnTo(resourcesGenerator->AbleAddThings() ? plusGroup : fullGroup);
}

void ResourceGeneratorUIElement::ProceedAbleGetThing() {
    // A running timer stays as it is; only the full face gives way.
    if (currentFace == fullGroup) TurnTo(plusGroup);
}

void ResourceGeneratorUIElement::OnPressReward() {
    // A reward at 20.0 holds presses back until 21.0. The starting value of -100 lets the first
    // press through.
    if (Time::Now() < nextRewardAllowTime || !resourcesGenerator) return;
    // A full pile is answered with a message, so no ad is spent on things that could not be added.
    if (!resourcesGenerator->AbleAddThings()) return GameUIController::ShowAdsNotReady();
    RequestRewarded(selfRewardType, {this, &ResourceGeneratorUIElement::Grant});
}

void ResourceGeneratorUIElement::Grant() {
    nextRewardAllowTime = Time::Now() + kPauseAfterReward;
    if (resourcesGenerator) resourcesGenerator->AddThings();
}

}  // namespace game

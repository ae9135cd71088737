/*
 * Fades a captioned reward offer in and out and asks for the reward when it is pressed. Initialize
 * supplies the caption, the reward type and the callback, and has to come before a press. The
 * picture of an ad or a ticket comes from the base class.
 */
#include "interface/widgets/rewarded_flowing_ui_element.h"

#include "interface/ads/rewarded_request.h"
#include "interface/panels/group_fades.h"

namespace game {

REGISTER_TYPE(RewardedFlowingUIElement);

void RewardedFlowingUIElement::Describe(Schema<RewardedFlowingUIElement>& schema) {
    schema.Base<TicketsUIElementBase>();
    schema.Field("selfGroup", &RewardedFlowingUIElement::selfGroup).Required();
    schema.Field("descriptionText", &RewardedFlowingUIElement::descriptionText).Required();
    schema.Operation("OnPressReward", &RewardedFlowingUIElement::OnPressReward);
}

void RewardedFlowingUIElement::Initialize(std::string text, RewardType type, Callback<> grant) {
    descriptionText->SetText(std::move(text));
    rewardType = type;
    onCompleted = std::move(grant);
}

void RewardedFlowingUIElement::Show() {
    GroupFades::Appear(*selfGroup);
    // Brings the ad or ticket picture up to date with the count at the moment of showing.
    OnTicketsCountChanged();
}

void RewardedFlowingUIElement::Hide() {
    GroupFades::Vanish(*selfGroup);
}

void RewardedFlowingUIElement::Deactivate() {
    GroupFades::Switch(*selfGroup, false);
}

void RewardedFlowingUIElement::OnPressReward() {
    // The callback is passed without being moved from, so the offer can be pressed again.
    RequestRewarded(rewardType, onCompleted);
}

}  // namespace game

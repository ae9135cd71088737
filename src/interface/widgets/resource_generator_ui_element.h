#pragma once

#include "engine/ui/image.h"
#include "interface/widgets/timed_offer_ui_element.h"

namespace game {

enum class RewardType;
class IResourceGenerator;

/// The offer of a batch of things, over a generator or the reseller.
class ResourceGeneratorUIElement : public TimedOfferUIElement {
public:
    static void Describe(Schema<ResourceGeneratorUIElement>& schema);

    void Initialize(IResourceGenerator& generator, RewardType rewardType);
    /// From the timer to the offer, or to saying that the pile is full.
    void ProceedAfterTimer();
    /// Back to the offer, if it says that the pile is full.
    void ProceedAbleGetThing();
    void OnPressReward();

private:
    std::vector<Ref<CanvasGroup>> Faces() const override { return {plusGroup, timerGroup, fullGroup}; }
    void Grant();

    Ref<Image> iconImage;
    Ref<CanvasGroup> fullGroup;

    std::optional<Vec2> iconSize;  ///< As authored.
    Ref<IResourceGenerator> resourcesGenerator;
    RewardType selfRewardType{};
    float nextRewardAllowTime = -100;  ///< Game time.
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"
#include "interface/ads/reward_type.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

/// The faces of a rewarded button: a ticket, an ad, or nothing ready yet.
class AdsProceedButton : public Component {
public:
    static void Describe(Schema<AdsProceedButton>& schema);

    virtual void Activate(RewardType type);
    bool IsAdsReady() const { return isAdsReady; }
    void UpdateActiveState();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Refresh();

    void SetBlocks(bool tickets, bool claim, bool wait);

    Ref<Animator> selfAnimator;
    Ref<SceneObject> claimBlock;
    Ref<SceneObject> waitForAdsBlock;
    Ref<SceneObject> ticketsBlock;
    RewardType rewardType = RewardType::EnchantedTool;
    bool isAdsReady = false;
};

/// The finish panel's rewarded button, which multiplies the level's reward.
class AdsMultiplyButton : public AdsProceedButton {
public:
    static void Describe(Schema<AdsMultiplyButton>& schema);

    void Activate(RewardType type) override;
    /// Fades its canvas group out.
    void Hide();

private:
    Ref<Label> multiplyText;
};

}  // namespace game

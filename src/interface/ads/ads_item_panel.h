#pragma once

#include "interface/ads/reward_type.h"
#include "interface/panels/animated_panel.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class AdsProceedButton;
class AspectConfig;
class CharacterAspectsController;
class SoundEventConfig;

/// The window that offers an aspect for a rewarded ad, when the player walks into its offer in the world.
class AdsItemPanel : public AnimatedPanel {
public:
    static void Describe(Schema<AdsItemPanel>& schema);

    /// Fills the window. Call it before `Show`.
    void SetAdsInfo(const AspectConfig* config, Ref<CharacterAspectsController> controller, RewardType type);
    void Show() override;
    void Deactivate() override;
    /// From `Show` until it has gone from the screen.
    bool IsActive() const { return isActive; }

    void OnPressShowAds();
    void OnPressNoThanks();

    Event<> OnStartShows;
    Event<> OnTaken;
    Event<> OnStartHide;

private:
    void OnRewardShowed();

    Ref<Label> objectName;
    Ref<Label> objectDescription;
    Ref<Label> objectMultiplyDescription;
    Ref<SceneObject> timerObject;
    Ref<Label> timerText;
    Ref<AdsProceedButton> adsButton;
    const SoundEventConfig* appearConfig = nullptr;

    const AspectConfig* aspectConfig = nullptr;
    Ref<CharacterAspectsController> aspectsController;
    RewardType rewardType = RewardType::EnchantedTool;
    bool isActive = false;
};

}  // namespace game

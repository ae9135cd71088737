#pragma once

#include "interface/ads/ads_fade_controller.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

/// A notice of the screen fader that counts down and then starts an interstitial.
class AdsFadePanelBase : public Component {
public:
    static void Describe(Schema<AdsFadePanelBase>& schema);

    /// `onShowed` starts the ad, after `readDelay` game seconds.
    virtual void Show(Callback<> onShowed, const AdsFadeRemoteInfo& info, float readDelay);
    /// The end of the show animation calls it.
    virtual void OnShowed() = 0;
    /// Starts the ad now; only the first call after a `Show` does anything.
    void ShowAds();
    void Deactivate();

protected:
    /// Draws the time that is left.
    virtual void Refresh() = 0;

    float baseDelayToShow = 0;
    float delayToShow = 0;
    bool isCounting = false;

private:
    void OnUpdate() override;

    Ref<Animator> selfAnimator;
    Callback<> OnShowedAction;
};

/// The full-screen notice, with a ring that runs out.
class AdsFadePanelBig : public AdsFadePanelBase {
public:
    static void Describe(Schema<AdsFadePanelBig>& schema);

    void Show(Callback<> onShowed, const AdsFadeRemoteInfo& info, float readDelay) override;
    void OnShowed() override;

private:
    void Refresh() override;

    Ref<Image> timeImage;
    Ref<SceneObject> timerBlock;
    bool showTimer = true;
};

/// The one-line notice, with the seconds left.
class AdsFadePanelSmall : public AdsFadePanelBase {
public:
    static void Describe(Schema<AdsFadePanelSmall>& schema);

    void OnShowed() override;

private:
    void Refresh() override;

    Ref<Label> text;
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

class LevelInfo;

struct LoadingAdsOptions {
    bool WithAds = true;  ///< Whether the level-completed interstitial is offered.
};

/// The loading screen, behind which every change of scene happens. There is one, kept across scenes.
class LoadingController : public Component {
public:
    static void Describe(Schema<LoadingController>& schema);

    /// Makes the screen from the template "LoadingUI", hidden.
    static Ref<LoadingController> Generate();

    void LoadScene(const LevelInfo* level, LoadingAdsOptions options = {});
    /// Loads the active scene again, without events, ads or banner.
    void RestartScene();

    void Show(Callback<> onShowed);
    void ShowImmediatelly();
    void Hide(Callback<> onHided = nullptr);
    bool IsShowed() const { return isShowed; }

    Event<const LevelInfo*> OnBeforeSceleLoad;
    Event<const LevelInfo*> OnSceleLoaded;

private:
    void OnCreate() override;

    // The ends of the two animations.
    void FinishShow();
    void FinishHide();

    void Cover();
    void SetRaycastsState(bool blocks);
    void SetPercent(int percent);
    void BeginLoad(const LevelInfo* level, LoadingAdsOptions options);
    Routine Load(const LevelInfo* level, float delay);
    Routine Reload();
    Routine ReplaceScene(std::string name);

    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> selfAnimator;
    Ref<SceneObject> content;
    Ref<Label> percentText;

    Callback<> OnShowed;
    Callback<> OnHided;
    bool isShowed = false;
};

}  // namespace game

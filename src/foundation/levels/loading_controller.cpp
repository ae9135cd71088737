/*
 * Covers the screen while one scene replaces another. LoadScene and RestartScene show the screen,
 * and FinishShow runs the stored callback that starts the loading routine; when the scene is in,
 * the routine calls Hide, and FinishHide switches the content off. The level events are raised
 * around the scene change, so that listeners know the level before its scene exists. The object
 * outlives the scenes, and with it the routines that wait for them.
 */
#include "foundation/levels/loading_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/levels/level_info.h"
#include "foundation/utilities/action_extensions.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

// Real seconds.
constexpr float kInterstitialDelay = 1;
constexpr float kLoadMargin = 0.1f;
constexpr float kRestartMargin = 0.3f;

}  // namespace

REGISTER_TYPE(LoadingController);

void LoadingController::Describe(Schema<LoadingController>& schema) {
    schema.Field("canvasGroup", &LoadingController::canvasGroup).Required();
    schema.Field("selfAnimator", &LoadingController::selfAnimator).Required();
    schema.Field("content", &LoadingController::content).Required();
    schema.Field("percentText", &LoadingController::percentText).Required();
    schema.Operation("FinishShow", &LoadingController::FinishShow);
    schema.Operation("FinishHide", &LoadingController::FinishHide);
}

Ref<LoadingController> LoadingController::Generate() {
    const Ref<LoadingController> screen = Instantiate<LoadingController>("LoadingUI");
    // A new screen must let input through until it is first shown.
    screen->SetRaycastsState(false);
    return screen;
}

void LoadingController::OnCreate() {
    // The count includes this object, so more than one means that another screen exists and this
    // one goes.
    if (FindComponents<LoadingController>(Inactive::Include).size() > 1) {
        Log::Error("Remove UILoadingController from scene! They create automaticaly.");
        Destroy(Object());
    } else {
        Object().KeepAcrossScenes();
    }
}

void LoadingController::LoadScene(const LevelInfo* level, LoadingAdsOptions options) {
    if (!level) return Log::Error("Can't load a level that is not configured");
    SetPercent(0);
    // At boot ShowImmediatelly has already covered the screen, so there is no show animation to
    // wait for.
    if (isShowed) return BeginLoad(level, options);
    Show({this, [this, level, options] { BeginLoad(level, options); }});
}

void LoadingController::BeginLoad(const LevelInfo* level, LoadingAdsOptions options) {
    if (options.WithAds) Game::InterstitialsController().ShowInterstitial(InterstitialType::LevelCompleted);
    // With an advert the load starts after 1 + 0.1 = 1.1 s, without one after 0.1 s.
    StartRoutine(Load(level, options.WithAds ? kInterstitialDelay : 0));
}

Routine LoadingController::Load(const LevelInfo* level, float delay) {
    co_await RealSeconds(delay + kLoadMargin);
    ActionExtensions::SafeInvoke(OnBeforeSceleLoad, level);
    co_await ReplaceScene(level->SceneName);
    ActionExtensions::SafeInvoke(OnSceleLoaded, level);
    co_await RealSeconds(kLoadMargin);
    Hide();
    if (Orvane::isInitialized()) Orvane::showBanner();
}

void LoadingController::RestartScene() {
    SetPercent(0);
    Show({this, [this] { StartRoutine(Reload()); }});
}

// Raises neither level event: the current level stays as it is and the LevelsController sends no
// OnChange.
Routine LoadingController::Reload() {
    co_await RealSeconds(kRestartMargin);
    co_await ReplaceScene(Scenes::ActiveName());
    co_await RealSeconds(kRestartMargin);
    Hide();
}

Routine LoadingController::ReplaceScene(std::string name) {
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(std::move(name));
    // A failed load ends the wait too, so the routine cannot poll forever.
    while (!load->isDone && !load->hasFailed) {
        // Cuts the fraction off, so a progress of 0.459 shows as 45%.
        SetPercent(TruncateToInt(load->progress * 100));
        co_await NextFrame();
    }
    SetPercent(100);
}

void LoadingController::Show(Callback<> onShowed) {
    Cover();
    OnShowed = std::move(onShowed);
    selfAnimator->Play("Show");
}

void LoadingController::ShowImmediatelly() {
    SetPercent(0);
    Cover();
    selfAnimator->Play("ShowedIdle");
}

void LoadingController::Hide(Callback<> onHided) {
    // Cleared as the animation starts, so a load requested during it shows the screen again. Input
    // passes at once, though the content stays active until FinishHide.
    isShowed = false;
    SetRaycastsState(false);
    OnHided = std::move(onHided);
    selfAnimator->Play("Hide");
}

void LoadingController::FinishShow() {
    // The member is emptied before the call, so a callback that shows the screen again keeps the
    // new callback it stores.
    std::exchange(OnShowed, nullptr)();
}

void LoadingController::FinishHide() {
    content->SetActive(false);
    SetRaycastsState(false);
    std::exchange(OnHided, nullptr)();
}

void LoadingController::Cover() {
    isShowed = true;
    content->SetActive(true);
    SetRaycastsState(true);
}

void LoadingController::SetRaycastsState(bool blocks) {
    canvasGroup->SetBlocksRaycasts(blocks);
    canvasGroup->SetInteractable(blocks);
}

void LoadingController::SetPercent(int percent) {
    percentText->SetText(fmt::format("{}%", percent));
}

}  // namespace game

/*
 * Covers the screen by fading one canvas group in and out. A plain `Show` leaves its callback in a
 * single slot, which is answered when the wait ends, when another request opens the fader, or when
 * it is deactivated. A notice takes its callback itself and bypasses that slot.
 */
#include "interface/panels/fade_ui.h"

#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "foundation/game.h"
#include "interface/ads/ads_fade_controller.h"
#include "interface/ads/ads_fade_panels.h"

namespace game {

REGISTER_TYPE(FadeUI);

void FadeUI::Describe(Schema<FadeUI>& schema) {
    schema.Field("canvasGroup", &FadeUI::canvasGroup).Required();
    schema.Field("simpleBlock", &FadeUI::simpleBlock).Required();
    schema.Field("adsPanels", &FadeUI::adsPanels);
}

Ref<FadeUI> FadeUI::Generate() {
    const Ref<FadeUI> fader = Instantiate<FadeUI>(RESOURCES_LOAD_PATH);
    fader->Object().KeepAcrossScenes();
    fader->Deactivate();
    // Whoever would have lifted it has gone with the old scene.
    Scenes::OnLoaded().Subscribe(fader.Get(), &FadeUI::Deactivate);
    return fader;
}

void FadeUI::Show(Callback<> onShowed, float waitDelay, float appearingTime, bool blocksRaycasts) {
    Open(true, blocksRaycasts);
    // Stored only after `Open`, which answers whatever is in the slot.
    waitingCaller = std::move(onShowed);
    const auto wait = [this, waitDelay] { StartRoutine(AnswerAfter(waitDelay)); };
    Tweens::Fade(*canvasGroup, 1, appearingTime).OnComplete(this, wait);
}

void FadeUI::ShowAds(Callback<> onShowed, float waitDelay, float appearingTime) {
    AdsFadeController& controller = Game::AdsFadeController();
    const AdsFadeRemoteInfo& info = controller.Info();
    const bool isFirst = !controller.ShowedOnce();
    const int lastPanel = static_cast<int>(adsPanels.size()) - 1;
    // The first notice is clamped to the last panel, while later ones are not: with three panels,
    // a type of 5 becomes 2 the first time and falls back to `Show` afterwards. Without panels the
    // last index is -1, which also falls back.
    const int windowType = isFirst ? std::min(info.adsWindowType, lastPanel) : info.nextAdsType;
    if (!info.showAdsFade || windowType < 0 || windowType > lastPanel) {
        return Show(std::move(onShowed), waitDelay, appearingTime, true);
    }
    controller.MarkAsShowed();
    Open(false, true);
    // Has no completion handler, because the panel calls back.
    Tweens::Fade(*canvasGroup, 1, appearingTime);
    const int readDelay = isFirst ? info.adsReadDelay : info.nextAdsReadDelay;
    adsPanels[windowType]->Show(std::move(onShowed), info, static_cast<float>(readDelay));
}

void FadeUI::Hide(Callback<> onHided, float waitDelay, float appearingTime) {
    if (!Object().IsActive()) return onHided();
    StartRoutine(FadeOutAfter(std::move(onHided), waitDelay, appearingTime));
}

void FadeUI::Deactivate() {
    Tweens::Kill(*canvasGroup);
    Object().SetActive(false);
    // Comes last, since the callback may open the fader again and switching it off afterwards
    // would undo that.
    Answer();
}

void FadeUI::Open(bool withSimpleBlock, bool blocksRaycasts) {
    Answer();
    StopAllRoutines();
    simpleBlock->SetActive(withSimpleBlock);
    for (const Ref<AdsFadePanelBase>& panel : adsPanels) panel->Deactivate();
    canvasGroup->SetBlocksRaycasts(blocksRaycasts);
    Tweens::Kill(*canvasGroup);
    canvasGroup->SetAlpha(0);
    Object().SetActive(true);
}

void FadeUI::Answer() {
    // The slot is emptied before the call, so a callback runs once, and one that makes a new
    // request does not lose the callback stored by it.
    std::exchange(waitingCaller, nullptr)();
}

Routine FadeUI::AnswerAfter(float delay) {
    co_await RealSeconds(delay);
    Answer();
}

Routine FadeUI::FadeOutAfter(Callback<> onHided, float delay, float duration) {
    co_await RealSeconds(delay);
    // A fade in may run on during the wait and ends here. If that leaves its caller unanswered,
    // `Deactivate` answers it after the fade out.
    Tweens::Kill(*canvasGroup);
    Tweens::Fade(*canvasGroup, 0, duration).OnComplete(this, [this, onHided] {
        onHided();
        Deactivate();
    });
}

}  // namespace game

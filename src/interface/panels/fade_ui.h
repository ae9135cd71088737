#pragma once

#include "engine/ui/canvas_group.h"
#include "foundation/prelude.h"

namespace game {

class AdsFadePanelBase;

/// The one fader that covers the whole screen, kept across scenes. Its fades take game time and its waits real time.
/// The latest request holds, and a new scene starts uncovered.
class FadeUI : public Component {
public:
    static constexpr std::string_view RESOURCES_LOAD_PATH = "FadeUI";

    static void Describe(Schema<FadeUI>& schema);
    /// Makes the fader, inactive.
    static Ref<FadeUI> Generate();

    /// Fades in, waits `waitDelay`, and calls back; at once if the fade is cut short.
    void Show(Callback<> onShowed, float waitDelay, float appearingTime, bool blocksRaycasts);
    /// Fades in the notice before an interstitial, which calls back; or, where the settings ask for none, as `Show`.
    void ShowAds(Callback<> onShowed, float waitDelay, float appearingTime);
    /// Waits `waitDelay`, fades out, and calls back. An inactive fader calls back at once.
    void Hide(Callback<> onHided, float waitDelay, float appearingTime);
    void Deactivate();

private:
    /// Activates the fader, transparent and without any notice.
    void Open(bool withSimpleBlock, bool blocksRaycasts);
    void Answer();
    Routine AnswerAfter(float delay);
    Routine FadeOutAfter(Callback<> onHided, float delay, float duration);

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> simpleBlock;
    std::vector<Ref<AdsFadePanelBase>> adsPanels;  ///< By the window type of the pre-ad settings.

    Callback<> waitingCaller;  ///< Of the last `Show`, until it has been called.
};

}  // namespace game

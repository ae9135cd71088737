#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/prelude.h"

namespace game {

class BackPackController;

/// The count that floats over the player's stack for a while after it changes, and for as long as it is full.
class BackPackPanel : public Component {
public:
    static void Describe(Schema<BackPackPanel>& schema);

    /// Ends a forced hide.
    void ShowForcefully();
    void HideForcefully();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void FollowPlayer();
    void UpdateTexts();
    void Show();
    void Hide();
    void FadeTo(float alpha);

    Ref<CanvasGroup> selfCanvas;
    float appearingTime = 0.5f;
    float delayToHide = 3;
    bool showOnRemove = true;
    Ref<Label> inCountText;
    Ref<Label> maxCountText;

    Ref<BackPackController> backPack;
    float timeToHide = -1;  ///< Game seconds; negative when no countdown runs.
    float yOffset = 0;      ///< Extra height over a tall stack.
    bool forcefullyHidden = false;
};

}  // namespace game

#pragma once

#include "interface/panels/canvas_group_panel.h"

namespace game {

/// The overlay that points at the main building in the first tutorial. It can be dismissed only after a delay.
class TutorialArrowBlock : public CanvasGroupPanel {
public:
    static void Describe(Schema<TutorialArrowBlock>& schema);

    void Show() override;
    void Hide() override;
    void OnPressContinue();

    Event<> OnStartHide;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CanvasGroup> noThanksGroup;
    float delayToShowNoThanks = 1.5f;  ///< Game seconds, counted down once.

    bool isActive = true;
};

}  // namespace game

#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "interface/panels/canvas_group_panel.h"

namespace game {

class QuestVisualBlock;

/// The hint by the quest row that invites a press on it.
class ShowMeHowPanel : public CanvasGroupPanel {
public:
    static void Describe(Schema<ShowMeHowPanel>& schema);

    /// `localization` is the key of the hint's text.
    void SetShowMeHowTutorial(std::string_view localization, bool useFinger);
    /// Fires the animator's trigger "Hide"; that animation ends by calling `Deactivate`.
    void Hide() override;

private:
    void OnDisable() override;
    Routine PointFinger();
    void HideFinger();

    Ref<Label> textMesh;
    Ref<CanvasGroup> fingerObject;
    float fingerTime = 2;  ///< Game seconds.
    Ref<QuestVisualBlock> questBlock;
    Ref<Animator> selfAnimator;
};

}  // namespace game

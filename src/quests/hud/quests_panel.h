#pragma once

#include "interface/panels/canvas_group_panel.h"

namespace game {

class BaseQuest;
class QuestVisualBlock;
class QuestsController;
class SoundEventConfig;
class SoundEventReceiver;
class VibrationEventConfig;

/// Shows the active quest, and moves the quests on when its row has finished. A quest that completes in the
/// background gets a short-lived row of its own.
class QuestsPanel : public CanvasGroupPanel {
public:
    static void Describe(Schema<QuestsPanel>& schema);

    Ref<BaseQuest> ActiveQuest() const { return activeQuest; }
    /// Without a quest the row is left as it is.
    void SetQuest(Ref<BaseQuest> quest);
    void ShowAdditiveQuest(BaseQuest& quest);

    void Show() override;
    /// Until `ShowForcefully`, the active quest is only remembered.
    void HideForcefully();
    void ShowForcefully();

    /// Until `AllowNextQuest`, a finished row does not move the quests on.
    void IgnoreNextQuest() { ignoreNextQuest = true; }
    void AllowNextQuest() { ignoreNextQuest = false; }
    void AllowShowMeHow(bool showFinger);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnRowShowed();
    void OnRowFinished();
    void UpdateActiveQuestValue(BaseQuest& quest);
    void RefreshBar();
    QuestVisualBlock& FreeAdditiveBlock();

    Ref<QuestVisualBlock> activeBlock;
    const Template* additiveQuestsTemplate = nullptr;
    Ref<SceneObject> additiveQuestsTransform;
    float speed = 0.5f;  ///< Game seconds that the bar takes to follow a change.
    Ref<SoundEventReceiver> soundReceiver;
    const SoundEventConfig* showConfig = nullptr;
    const SoundEventConfig* fillProgressConfig = nullptr;
    const VibrationEventConfig* rewardConfig = nullptr;

    Ref<QuestsController> questsController;
    Ref<BaseQuest> activeQuest;
    Ref<BaseQuest> inactiveQuest;  ///< To show when a forced hide ends.
    std::vector<Ref<QuestVisualBlock>> additiveBlocksCache;
    bool ignoreNextQuest = false;

    // The bar, in the quest's units.
    int startValue = 0;
    int maxValue = 0;
    float fillCurrentValue = 0;
    int fillDestinationValue = 0;
    float fillSpeed = 0;
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BaseQuest;
class MoneyInfoBlock;
class ShowMeHowPanel;
class SoundEventConfig;
class VibrationEventConfig;

/// One row of the quest panel. As its finish animation starts, the gems that the quest has paid fly to the counter.
class QuestVisualBlock : public Component {
public:
    static void Describe(Schema<QuestVisualBlock>& schema);

    Ref<BaseQuest> ActiveQuest() const { return activeQuest; }

    /// Starts over with the quest. `bySelf` makes it an extra row, which finishes and goes as soon as it has shown.
    void ClearQuestVisual(BaseQuest& quest, bool bySelf);
    void SetFilledInfo(float fill, std::string text);
    void SetBlinking(bool blinking);
    void MakeFinished(bool playGemsSound);

    /// The hint comes up when the row has next finished showing.
    void AllowShowMeHow(bool withFinger);
    void DeactivateShowMeHow();
    /// The row's button.
    void ShowTarget();

    Event<> OnShowed;
    Event<> OnFinishShow;
    Event<> OnPressed;

private:
    void Validate() const override;

    // The animations end with these.
    void InvokeOnShowed();
    void InvokeFinishShow();

    void ShowReward();

    Ref<Animator> selfAnimator;
    Ref<Image> questImage;
    Ref<Label> progressText;
    Ref<Image> fillLine;
    Ref<Label> questDescription;
    const Sprite* unknownQuestVisual = nullptr;  ///< For a quest without an icon.
    Ref<MoneyInfoBlock> moneyBlock;              ///< That of the game screen unless authored.
    const SoundEventConfig* rewardConfig = nullptr;
    const VibrationEventConfig* rewardVibroConfig = nullptr;
    Ref<Button> selfButton;
    Ref<ShowMeHowPanel> showMeHowPanel;  ///< May be absent.

    Ref<BaseQuest> activeQuest;
    bool useBySelf = false;
    bool allowShowMeHow = false;
    bool showFinger = false;
};

}  // namespace game

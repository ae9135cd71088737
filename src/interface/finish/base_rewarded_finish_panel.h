#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "interface/panels/animated_panel.h"

namespace game {

class AdsMultiplyButton;
class MoneyInfoBlock;

/// Pays a finished level's reward, offers to multiply it for an ad, and after a delay offers the next level.
class BaseRewardedFinishPanel : public AnimatedPanel {
public:
    static void Describe(Schema<BaseRewardedFinishPanel>& schema);

    void Show() override;
    void Activate() override;
    /// Pays the active step of the race rewards and shows it.
    virtual void SetReward();
    /// Credits the active step of the race rewards, with its aspect, and advances the steps; the counter keeps its
    /// number until the coins fly. The panel need not have been shown: a race pays as its level completes, in the
    /// same store, and shows the reward only once its ceremony is over.
    void PayActiveStep();
    /// Shows the step that `PayActiveStep` paid, its preview and its coins.
    void ShowPaidStep();
    void MultiplyReward();
    void LoadNextLevel();
    void UpdateVictoryMoneyCount(int count);
    void ShowProceed();

protected:
    void OnCreate() override;
    /// The multiplier has been earned.
    virtual void OnRewardShowed();
    /// Credits the reward and advances the reward steps.
    void PayReward();
    /// Shows the reward paid, and has its coins fly a moment later.
    void ShowReward();
    /// The coins of a payment set off.
    virtual void OnCoinsLaunched() {}

    Ref<MoneyInfoBlock> moneyInfoBlock;  ///< That of the game screen unless authored.
    int moneyCountOnVictory = 150;

private:
    /// That of the game screen unless authored.
    Ref<MoneyInfoBlock> FindMoneyInfoBlock() const;
    void LaunchCoins(int amount);
    Routine LaunchCoinsLater(int amount);
    Routine WaitForProceed();

    Ref<Label> moneyCountText;
    Ref<AdsMultiplyButton> adsButton;
    Ref<CanvasGroup> proceedGroup;
    float delayToShowProceed = 2;  ///< Real seconds.
    Ref<SceneObject> moneySpawnPoint;

    const Template* paidVisualObject = nullptr;  ///< Of the step paid last.
    bool adsGetted = false;
    RoutineHandle proceedWait;
};

/// The finish of a race, which calls `PayActiveStep` as the level completes and `ShowPaidStep` after `Show`.
class BridgeRaceFinishPanel : public BaseRewardedFinishPanel {};

}  // namespace game

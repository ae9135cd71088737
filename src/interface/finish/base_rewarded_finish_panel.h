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
    /// Pays this finish's reward and shows it.
    void SetReward();
    /// Pays this finish's reward and completes the level, together in the store, so that a quit at any moment finds
    /// the level either still to finish or complete and paid. The panel need not have been shown: a level completes
    /// as it finishes, and shows its reward only once its celebration is over.
    void CompleteLevel();
    /// Credits this finish's reward and advances the reward steps; the counter keeps its number until the coins fly.
    /// A race pays the active step of the race rewards, with its aspect.
    virtual void Pay();
    /// Shows what `Pay` paid, its preview and its coins.
    virtual void ShowPaid();
    void MultiplyReward();
    void LoadNextLevel();
    void UpdateVictoryMoneyCount(int count);
    void ShowProceed();

protected:
    void OnCreate() override;
    /// The multiplier has been earned.
    virtual void OnRewardShowed();
    /// Credits the reward and advances the reward steps; the counter keeps its number until the coins fly.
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

/// The finish of a race, which calls `CompleteLevel` as its ceremony starts and `ShowPaid` after `Show`.
class BridgeRaceFinishPanel : public BaseRewardedFinishPanel {};

}  // namespace game

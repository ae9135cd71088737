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
    /// Pays the active step of the race rewards.
    virtual void SetReward();
    void MultiplyReward();
    void LoadNextLevel();
    void UpdateVictoryMoneyCount(int count);
    void ShowProceed();

protected:
    void OnCreate() override;
    /// The multiplier has been earned.
    virtual void OnRewardShowed();
    /// Credits the reward, advances the reward steps, and has the coins fly a moment later.
    void PayReward();
    /// The coins of a payment set off.
    virtual void OnCoinsLaunched() {}

    Ref<MoneyInfoBlock> moneyInfoBlock;  ///< That of the game screen unless authored.
    int moneyCountOnVictory = 150;

private:
    void LaunchCoins(int amount);
    Routine LaunchCoinsLater(int amount);
    Routine WaitForProceed();

    Ref<Label> moneyCountText;
    Ref<AdsMultiplyButton> adsButton;
    Ref<CanvasGroup> proceedGroup;
    float delayToShowProceed = 2;  ///< Real seconds.
    Ref<SceneObject> moneySpawnPoint;

    bool adsGetted = false;
    RoutineHandle proceedWait;
};

/// The finish of a race, which calls `SetReward` after `Show`.
class BridgeRaceFinishPanel : public BaseRewardedFinishPanel {};

}  // namespace game

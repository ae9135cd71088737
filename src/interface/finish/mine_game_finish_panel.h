#pragma once

#include "interface/finish/base_rewarded_finish_panel.h"

namespace game {

class PanelHider;
class SoundEventConfig;
class VibrationEventConfig;

/// The finish of a building level, which calls `CompleteLevel` as the level finishes and shows the reward after
/// the celebration.
class MineGameFinishPanel : public BaseRewardedFinishPanel {
public:
    static void Describe(Schema<MineGameFinishPanel>& schema);

    void Activate() override;
    void Pay() override;
    void ShowPaid() override;

private:
    void OnRewardShowed() override;
    void OnCoinsLaunched() override;

    const Template* victoryVisualObject = nullptr;
    std::vector<Ref<PanelHider>> hideOnShow;
    Ref<Label> levelText;
    const SoundEventConfig* moneySoundConfig = nullptr;
    const VibrationEventConfig* moneyVibroConfig = nullptr;
    bool isPaid = false;
    std::string levelCaption;  ///< Of the level paid for.
};

}  // namespace game

#pragma once

#include "interface/finish/base_rewarded_finish_panel.h"

namespace game {

class PanelHider;
class SoundEventConfig;
class VibrationEventConfig;

/// The finish of a building level. Showing it pays the level's reward and completes the level.
class MineGameFinishPanel : public BaseRewardedFinishPanel {
public:
    static void Describe(Schema<MineGameFinishPanel>& schema);

    void Activate() override;
    void SetReward() override;

private:
    void OnRewardShowed() override;
    void OnCoinsLaunched() override;

    const Template* victoryVisualObject = nullptr;
    std::vector<Ref<PanelHider>> hideOnShow;
    Ref<Label> levelText;
    const SoundEventConfig* moneySoundConfig = nullptr;
    const VibrationEventConfig* moneyVibroConfig = nullptr;
};

}  // namespace game

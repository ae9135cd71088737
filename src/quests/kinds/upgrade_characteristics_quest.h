#pragma once

#include "characters/upgrades/upgrade_type.h"
#include "quests/base_quest.h"

namespace game {

class UpgradeCharacteristicsQuestConfig;

/// Reach a level of one character upgrade.
class UpgradeCharacteristicsQuest : public BaseQuest {
public:
    /// The configuration must have an entry for the current level.
    UpgradeCharacteristicsQuest(const UpgradeCharacteristicsQuestConfig& config, const QuestGenerationData& data);

    UpgradeType GetUpgradeType() const { return upgradeType; }
    /// Completes it when the level is reached.
    void TryFinishImmediatelly();

    std::string QuestName() const override { return "UpgradeCharacter"; }
    std::string GetDescription() const override;
    const Sprite* GetQuestIcon() const override;
    void OnAllQuestsInitialized() override { TryFinishImmediatelly(); }
    /// When the player cannot buy the upgrade.
    bool NeedSkipOnShow() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    std::optional<QuestStep> FindNextStep() override;

private:
    void StartListen() override;
    void StopListen() override;
    /// Whether the trader is there and the upgrade has a next level, whatever the player's money.
    bool CanRise() const;

    const UpgradeCharacteristicsQuestConfig* questConfig;
    UpgradeType upgradeType;
    int upgradeLevel;
};

}  // namespace game

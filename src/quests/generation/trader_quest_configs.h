#pragma once

#include "characters/upgrades/upgrade_type.h"
#include "quests/generation/base_quest_config.h"

namespace game {

class LevelInfo;

/// Recycle items, once in a level that has the trader.
class RecycleTrashQuestConfig : public BaseQuestConfig {
public:
    static void Describe(Schema<RecycleTrashQuestConfig>& schema);

    const Sprite* Icon = nullptr;
    int ThingsToShowArrow = 3;  ///< With this many carried, the arrow turns to the trader.

private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;
};

/// Buy an upgrade, in the levels that it lists.
class UpgradeCharacteristicsQuestConfig : public BaseQuestConfig {
public:
    struct UpgradeInfo {
        static void Describe(Schema<UpgradeInfo>& schema);

        const LevelInfo* LevelConfig = nullptr;
        game::UpgradeType UpgradeType = game::UpgradeType::Speed;
        int UpgradeLevel = 0;
    };

    struct UpgradeVisualInfo {
        static void Describe(Schema<UpgradeVisualInfo>& schema);

        TextKey UpgradeDescription;
        game::UpgradeType UpgradeType = game::UpgradeType::Speed;
        const Sprite* UpgradeIcon = nullptr;
    };

    static void Describe(Schema<UpgradeCharacteristicsQuestConfig>& schema);

    /// Null when the current level has no entry.
    const UpgradeInfo* GetCurrentLevelUpgradeInfo() const;
    /// The first entry, with an error in the log, for a kind that has none.
    const UpgradeVisualInfo& GetVisualInfo(UpgradeType type) const;
    const Sprite* GetIcon(UpgradeType type) const { return GetVisualInfo(type).UpgradeIcon; }
    const std::string& GetLocalization(UpgradeType type) const { return GetVisualInfo(type).UpgradeDescription.key; }

private:
    void OnLoaded() override;
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;

    std::vector<UpgradeInfo> upgrades;
    std::vector<UpgradeVisualInfo> visualsInfo;
};

}  // namespace game

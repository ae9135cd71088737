/*
 * Makes the quests to recycle items and to buy an upgrade. Both configurations look at the level
 * rather than at the requested item: one needs a trash merchant in the scene, the other an entry
 * for the current level. The upgrade configuration also looks up texts and icons by kind of
 * upgrade, with its first entry as the fallback.
 */
#include "quests/generation/trader_quest_configs.h"

#include "engine/render/texture.h"
#include "foundation/game.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/levels_controller.h"
#include "quests/kinds/recycle_trash_quest.h"
#include "quests/kinds/upgrade_characteristics_quest.h"
#include "world/merchants/trash_merchant_controller.h"

namespace game {

REGISTER_TYPE(RecycleTrashQuestConfig);
REGISTER_TYPE(UpgradeCharacteristicsQuestConfig);

void RecycleTrashQuestConfig::Describe(Schema<RecycleTrashQuestConfig>& schema) {
    schema.Base<BaseQuestConfig>();
    schema.Field("Icon", &RecycleTrashQuestConfig::Icon);
    schema.Field("ThingsToShowArrow", &RecycleTrashQuestConfig::ThingsToShowArrow);
}

BaseQuestConfig::Quests RecycleTrashQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
    // A merchant whose object is still inactive counts as well.
    const auto merchant = FindComponent<TrashMerchantController>(Inactive::Include);
    // Any recycling quest in the plan counts, also one that another configuration made.
    if (!merchant || !data.Plan->All<RecycleTrashQuest>().empty()) return {};
    return One<RecycleTrashQuest>(*this, data, *merchant);
}

void UpgradeCharacteristicsQuestConfig::UpgradeInfo::Describe(Schema<UpgradeInfo>& schema) {
    schema.Field("LevelConfig", &UpgradeInfo::LevelConfig).Required();
    schema.Field("UpgradeType", &UpgradeInfo::UpgradeType);
    schema.Field("UpgradeLevel", &UpgradeInfo::UpgradeLevel);
}

void UpgradeCharacteristicsQuestConfig::UpgradeVisualInfo::Describe(Schema<UpgradeVisualInfo>& schema) {
    schema.Field("UpgradeDescription", &UpgradeVisualInfo::UpgradeDescription).Required();
    schema.Field("UpgradeType", &UpgradeVisualInfo::UpgradeType);
    schema.Field("UpgradeIcon", &UpgradeVisualInfo::UpgradeIcon);
}

void UpgradeCharacteristicsQuestConfig::Describe(Schema<UpgradeCharacteristicsQuestConfig>& schema) {
    schema.Base<BaseQuestConfig>();
    schema.Field("upgrades", &UpgradeCharacteristicsQuestConfig::upgrades);
    schema.Field("visualsInfo", &UpgradeCharacteristicsQuestConfig::visualsInfo);
}

void UpgradeCharacteristicsQuestConfig::OnLoaded() {
    // GetVisualInfo falls back on the first entry, and front() on an empty list is undefined, so
    // loading fails instead.
    if (visualsInfo.empty()) throw ContentError("\"visualsInfo\" needs an entry");
}

auto UpgradeCharacteristicsQuestConfig::GetCurrentLevelUpgradeInfo() const -> const UpgradeInfo* {
    // The first match wins if a level is listed twice. The pointer leads into the list and holds
    // as long as that does not change.
    const auto found = std::ranges::find(upgrades, Game::LevelsController().Current(), &UpgradeInfo::LevelConfig);
    return found == upgrades.end() ? nullptr : &*found;
}

auto UpgradeCharacteristicsQuestConfig::GetVisualInfo(UpgradeType type) const -> const UpgradeVisualInfo& {
    const auto found = std::ranges::find(visualsInfo, type, &UpgradeVisualInfo::UpgradeType);
    if (found != visualsInfo.end()) return *found;
    Log::Error("Can't find info for upgrade type {}", EnumName(type));
    return visualsInfo.front();
}

BaseQuestConfig::Quests UpgradeCharacteristicsQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
    // The entry is only tested for here, not passed on.
    return GetCurrentLevelUpgradeInfo() ? One<UpgradeCharacteristicsQuest>(*this, data) : Quests();
}

}  // namespace game

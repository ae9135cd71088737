/*
 * Asks for one character upgrade at a given level. The level is checked once all quests are ready
 * and again after upgrade increases; if it is not reached and the upgrade cannot rise any more,
 * OnOutOfReach lets QuestsController move on.
 */
#include "quests/kinds/upgrade_characteristics_quest.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/game.h"
#include "foundation/localization/localize_keys.h"
#include "interface/sdk/orvane.h"
#include "quests/generation/trader_quest_configs.h"
#include "world/merchants/merchant_controller.h"

namespace game {

// Type and level are copied from the entry, so the quest keeps asking for the same thing when the
// configuration's current level changes.
UpgradeCharacteristicsQuest::UpgradeCharacteristicsQuest(const UpgradeCharacteristicsQuestConfig& config,
                                                         const QuestGenerationData& data)
    : BaseQuest(config, data),
      questConfig(&config),
      upgradeType(config.GetCurrentLevelUpgradeInfo()->UpgradeType),
      upgradeLevel(config.GetCurrentLevelUpgradeInfo()->UpgradeLevel) {
    destinationValue = 1;
}

void UpgradeCharacteristicsQuest::TryFinishImmediatelly() {
    const CharacterUpgradeElement* upgrade = Game::CharacterUpgradesController().GetUpgrade(upgradeType);
    // A level above the one asked for counts as well: level 4 completes a quest for 3. An upgrade
    // that is not found leaves the quest open.
    if (upgrade && upgrade->Level() >= upgradeLevel) FinishImmideatelly();
}

std::string UpgradeCharacteristicsQuest::GetDescription() const {
    return DescribeTask(GlobalConstants::Localize::UPGRADE, questConfig->GetLocalization(upgradeType));
}

const Sprite* UpgradeCharacteristicsQuest::GetQuestIcon() const {
    return questConfig->GetIcon(upgradeType);
}

bool UpgradeCharacteristicsQuest::NeedSkipOnShow() const {
    const bool hasTrader = Orvane::gameConfig().disableUpgrades == 0;
    // Passing true brings the player's money into the answer, where CanRise leaves it out with
    // false.
    return !hasTrader || !Game::CharacterUpgradesController().AbleUpgradeCharacteristics(upgradeType, true);
}

bool UpgradeCharacteristicsQuest::CanRise() const {
    const bool hasTrader = Orvane::gameConfig().disableUpgrades == 0;
    return hasTrader && Game::CharacterUpgradesController().AbleUpgradeCharacteristics(upgradeType, false);
}

std::optional<CollectResourceQuestResult> UpgradeCharacteristicsQuest::GetQuestTarget() {
    // Finds the trader even while its object is inactive.
    const Ref<MerchantController> merchant = FindComponent<MerchantController>(Inactive::Include);
    if (!merchant) return std::nullopt;
    return CollectResourceQuestResult::At(merchant->Object());
}

std::optional<QuestStep> UpgradeCharacteristicsQuest::FindNextStep() {
    const std::optional<CollectResourceQuestResult> trader = GetQuestTarget();
    return trader ? std::optional(QuestStep{*trader}) : std::nullopt;
}

void UpgradeCharacteristicsQuest::StartListen() {
    Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(this, [this] {
        // Must come before the check below: an upgrade that reaches the asked level at the end of
        // its table cannot rise, yet the quest is done.
        TryFinishImmediatelly();
        // Money spent elsewhere can be earned again, but a table that ends below the level asked for cannot grow.
        if (!IsCompleted() && !CanRise()) OnOutOfReach.Invoke(*this);
    });
}

void UpgradeCharacteristicsQuest::StopListen() {
    Game::CharacterUpgradesController().OnUpgradeIncreased.Unsubscribe(this);
}

}  // namespace game

/*
 * Owns the upgrade tables and the player's level in each, and decides on and carries out the
 * upgrades. The constructor fills the tables from the config and builds one element for each;
 * OnOrvaneInitialized may later swap in remote rows and build the elements again.
 * `characteristicsInfos` and `upgrades` run in parallel, so one index serves both, and
 * InitializeUpgrades has to follow any change to the tables. An upgrade passes the check, the
 * payment, the raise and then the event.
 */
#include "characters/upgrades/character_upgrades_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

struct RemoteUpgradeInfo {
    static void Describe(Schema<RemoteUpgradeInfo>& schema) {
        schema.Field("name", &RemoteUpgradeInfo::name);
        schema.Field("Levels", &RemoteUpgradeInfo::Levels);
    }

    std::string name;
    std::vector<UpgradeLevelInfo> Levels;
};

/// The record of the remote key "upgradesRemoteData".
struct UpgradesRemoteData {
    static void Describe(Schema<UpgradesRemoteData>& schema) {
        schema.Field("useRemoteUpgrades", &UpgradesRemoteData::useRemoteUpgrades);
        schema.Field("upgradesInfo", &UpgradesRemoteData::upgradesInfo);
    }

    bool useRemoteUpgrades = false;
    std::vector<RemoteUpgradeInfo> upgradesInfo;
};

// The match is exact, including case and spaces, and the names differ from the enumerators: "Mine
// Chance" stands for MineExtraChance. An unknown name gives no type.
std::optional<UpgradeType> TypeOfRemoteTable(std::string_view name) {
    if (name == "Speed") return UpgradeType::Speed;
    if (name == "Backpack") return UpgradeType::Backpack;
    if (name == "Mine Chance") return UpgradeType::MineExtraChance;
    if (name == "Farm Capacity") return UpgradeType::FarmCapacity;
    if (name == "Factory Speed") return UpgradeType::FactorySpeed;
    return std::nullopt;
}

}  // namespace

CharacterUpgradesController::CharacterUpgradesController()
    : config(Assets::Load<CharacterUpgradesConfig>("Configs/CharacterUpgradesConfig")),
      characteristicsInfos(config->Upgrades()) {
    InitializeUpgrades();
}

void CharacterUpgradesController::OnOrvaneInitialized() {
    UpgradesRemoteData data;
    // Without a record, or with its switch off, the tables and elements from the constructor stay
    // as they are.
    if (!ReadRemoteRecord(&OrvaneGameConfig::upgradesRemoteData, data) || !data.useRemoteUpgrades) return;
    for (RemoteUpgradeInfo& table : data.upgradesInfo) {
        const std::optional<UpgradeType> type = TypeOfRemoteTable(table.name);
        const std::optional<size_t> index = type ? IndexOf(*type) : std::nullopt;
        // Skips unknown names and types that the config has no table for, so remote data can
        // replace rows but cannot add a kind of upgrade.
        if (!index) continue;
        // An element needs at least row 0 to load its level, so an empty table must not replace a
        // filled one.
        if (table.Levels.empty()) {
            Log::Error("The remote upgrade table {} has no levels", table.name);
        } else {
            characteristicsInfos[*index].UpgradeLevels = std::move(table.Levels);
        }
    }
    // The elements still hold values and top-level flags from the old rows. Building them again
    // reads the stored levels back and fits them to the new tables.
    InitializeUpgrades();
}

void CharacterUpgradesController::InitializeUpgrades() {
    // Starting from empty keeps each element at the index of its table.
    upgrades.clear();
    for (const UpgradeCharacteristicsInfo& table : characteristicsInfos) {
        upgrades.emplace_back(table.UpgradeType, table.UpgradeLevels);
    }
}

std::optional<size_t> CharacterUpgradesController::IndexOf(UpgradeType type) const {
    // If two tables had the same type, the first would be used.
    const auto found = std::ranges::find(characteristicsInfos, type, &UpgradeCharacteristicsInfo::UpgradeType);
    if (found == characteristicsInfos.end()) return std::nullopt;
    return found - characteristicsInfos.begin();
}

const CharacterUpgradeElement* CharacterUpgradesController::GetUpgrade(UpgradeType type) const {
    // The pointer goes into the vector, so it is good only until InitializeUpgrades builds the
    // elements again.
    if (const auto index = IndexOf(type)) return &upgrades[*index];
    Log::Error("Can't find upgrade with type {}", EnumName(type));
    return nullptr;
}

const UpgradeCharacteristicsInfo* CharacterUpgradesController::GetUpgradeInfo(UpgradeType type) const {
    if (const auto index = IndexOf(type)) return &characteristicsInfos[*index];
    Log::Error("Didn't find characteristics of upgrade {}", EnumName(type));
    return nullptr;
}

float CharacterUpgradesController::GetUpgradeCharacteristicsValue(UpgradeType type) const {
    if (const auto index = IndexOf(type)) return upgrades[*index].Value();
    Log::Error("Can't find upgrade for {}", EnumName(type));
    return 0;
}

bool CharacterUpgradesController::AbleUpgradeCharacteristics(UpgradeType type, bool usingMoney) const {
    const CharacterUpgradeElement* upgrade = GetUpgrade(type);
    // The test for the top level has to come before the price, since GetUpgradeCost logs an error
    // when there is no next row.
    if (!upgrade || upgrade->MaxLevelReached()) return false;
    // Money equal to the price is enough. GetUpgradeInfo finds its table here, because GetUpgrade
    // has already found the same type.
    return !usingMoney ||
           Game::PlayerMoneyController().MoneyCount() >= GetUpgradeInfo(type)->GetUpgradeCost(upgrade->Level());
}

bool CharacterUpgradesController::AbleUpgradeAny() const {
    // Money plays no part here, and without any upgrades the answer is false.
    return !std::ranges::all_of(upgrades, &CharacterUpgradeElement::MaxLevelReached);
}

bool CharacterUpgradesController::UpgradeCharacteristics(UpgradeType type, bool usingMoney) {
    if (!AbleUpgradeCharacteristics(type, usingMoney)) return false;
    // The check above fails for a type without a table, so the index is there.
    const size_t index = *IndexOf(type);
    CharacterUpgradeElement& upgrade = upgrades[index];
    const UpgradeCharacteristicsInfo& table = characteristicsInfos[index];

    // Lives until the function returns, so the payment, the new level and the listeners of the
    // event all fall within it.
    const Prefs::Batch priceAndLevel;
    // Has to come before the raise, because the current level picks the price: from level 2 the
    // player pays the cost of row 3.
    if (usingMoney) Game::PlayerMoneyController().SubstractMoney(table.GetUpgradeCost(upgrade.Level()), "upgrade");
    upgrade.IncreaseCharacteristics(table.UpgradeLevels);
    // Raised after the level has gone up, so listeners that ask for the value get the new one.
    OnUpgradeIncreased.Invoke(type);
    OrvaneSceneAnalHelper::UpgradeEvent(EnumName(type), upgrade.Level());
    return true;
}

void CharacterUpgradesController::ClearData() {
    // Only the elements in memory go back to row 0. The levels in Prefs remain, and a later
    // InitializeUpgrades would load them again.
    for (size_t i = 0; i < upgrades.size(); ++i) upgrades[i].Reset(characteristicsInfos[i].UpgradeLevels);
}

}  // namespace game

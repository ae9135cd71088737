/*
 * Connects game events to tutorial steps and remembers in the preferences which were sent. On
 * start the component subscribes only where a step is still missing, and the watchers drop their
 * subscriptions once they have nothing left to report. Everything ends in `TutorialStep`, which
 * checks the stored flag, so overlapping watchers or repeated events cannot send a step twice.
 * Loading is watched separately by `InitStatic`, whose subscription belongs to the loading
 * controller and not to a scene.
 */
#include "interface/analytics/orvane_tutor_anal_helper.h"

#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/storage/prefs.h"
#include "engine/ui/joystick.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "interface/ads/ads_item_panel.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/sdk/orvane.h"
#include "world/merchants/trash_merchant_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace game {
namespace {

using namespace GlobalConstants::TutorEvents;

// Pairs of cause and step. `SendStepOf` and `AllSent` depend on this order, with the step as the
// second member.
constexpr std::pair<UpgradeType, std::string_view> kUpgradeSteps[] = {
    {UpgradeType::Speed, T_220_UPGRADE_PLAYER_LEVEL},
    {UpgradeType::Backpack, T_240_UPRGADE_BACKPACK_LEVEL},
    {UpgradeType::MineExtraChance, T_230_UPGRADE_TOOL_LEVEL},
};

/// By the asset name of the item's kind.
constexpr std::pair<std::string_view, std::string_view> kBackpackSteps[] = {
    {"Block-Wood", T_030_MINING_WOOD_STARTED},
    {"Block-Wool", T_200_WOOL_COLLECTED},
    {"Block-Wood Processed", T_080_COLLECT_PROCESSED_WOOD},
    {"Block-Stair", T_130_COLLECT_STAIRS},
};

// The step's text is part of the key: "130_collect_stairs" is stored under
// "PP_ta-130_collect_stairs". Changing the text makes it a new, unsent step.
std::string KeyOf(std::string_view step) {
    return fmt::format("PP_ta-{}", step);
}

bool IsFirstLevel() {
    return Game::PlayerData().CurrentLevelIndex() == 0;
}

bool AllSent(const auto& table) {
    return std::ranges::all_of(table,
                               [](const auto& row) { return OrvaneTutorAnalHelper::AlreadyHasStep(row.second); });
}

void SendStepOf(const auto& table, const auto& cause) {
    // The loop goes on after a match, so a cause listed in several rows would send each of their
    // steps.
    for (const auto& [key, step] : table) {
        if (key == cause) OrvaneTutorAnalHelper::TutorialStep(step);
    }
}

}  // namespace

void OrvaneTutorAnalHelper::InitStatic() {
    LoadingController& loading = Game::LoadingController();
    loading.OnSceleLoaded.Subscribe(&loading, [](const LevelInfo* level) {
        // The map can be loaded while the level index is still 0, so its game type is excluded.
        if (IsFirstLevel() && level->GameType != GameType::MapMeta) TutorialStep(T_010_LOADING_FINISHED);
    });
}

bool OrvaneTutorAnalHelper::TutorialStep(std::string_view step) {
    if (AlreadyHasStep(step)) return false;
    // Only the presence of the key is tested later, so the value 1 has no meaning of its own. It
    // is flushed before the report: an exit between the two loses the step instead of sending it
    // again.
    Prefs::SetInt(KeyOf(step), 1);
    Prefs::Flush();
    Orvane::trackTutorialStep("main", step);
    return true;
}

bool OrvaneTutorAnalHelper::AlreadyHasStep(std::string_view step) {
    return Prefs::HasKey(KeyOf(step));
}

void OrvaneTutorAnalHelper::OnStart() {
    // Movement is polled only on the first level. On a relaunch there the routine may run again,
    // and `TutorialStep` then discards the result.
    if (IsFirstLevel()) StartRoutine(WatchMovement());
    if (const auto screen = GameUIController::Instance(); screen && screen->AdsPanel()) {
        SendOnFirst(screen->AdsPanel()->OnStartShows, *this, T_040_ADS_INFO_WINDOW_SHOWN);
    }
    if (!AllSent(kUpgradeSteps)) WatchUpgrades();
    if (!AlreadyHasStep(T_210_STAIRS_FACTORY_UPGRADE)) WatchFactoryBoost();
    if (!AllSent(kBackpackSteps)) WatchBackpack();
    if (const auto merchant = FindComponent<TrashMerchantController>(Inactive::Include)) {
        SendOnFirst(merchant->OnExchangedResources, *this, T_210_EXCHANGE_RESOURCE);
    }
}

Routine OrvaneTutorAnalHelper::WatchMovement() {
    // Compared with a squared length, so the stick has to be deflected by about 0.32, the root of
    // 0.1.
    constexpr float kLeastSqrDeflection = 0.1f;
    const Ref<InGameControllerBase> level = FindComponent<InGameControllerBase>();
    const Ref<Joystick> joystick = FindComponent<Joystick>(Inactive::Include);
    // If the scene lacks a level controller or a joystick, the routine ends without waiting.
    while (level && joystick) {
        // Stick input outside `InGame` is ignored, so touching it before play begins does not
        // count as movement.
        if (level->GameState() == GameState::InGame && SqrLength(joystick->Direction()) > kLeastSqrDeflection) {
            TutorialStep(T_020_MOVEMENT_STARTED);
            co_return;
        }
        co_await NextFrame();
    }
}

void OrvaneTutorAnalHelper::WatchUpgrades() {
    Event<UpgradeType>& event = Game::CharacterUpgradesController().OnUpgradeIncreased;
    event.Subscribe(this, [this, &event](UpgradeType type) {
        SendStepOf(kUpgradeSteps, type);
        // Checked after each upgrade, because the three steps may come in any order and over
        // several sessions.
        if (AllSent(kUpgradeSteps)) event.Unsubscribe(this);
    });
}

void OrvaneTutorAnalHelper::WatchFactoryBoost() {
    Event<RewardType>& event = Game::RewardedController().OnRewardedShowed;
    event.Subscribe(this, [this, &event](RewardType type) {
        if (type == RewardType::UpgradeFactory || type == RewardType::UpgradeSeveralFactories) {
            TutorialStep(T_210_STAIRS_FACTORY_UPGRADE);
        }
        event.Unsubscribe(this);
    });
}

void OrvaneTutorAnalHelper::WatchBackpack() {
    const Ref<BackPackController> backPack = UserUnit::BackPack();
    if (!backPack) return;
    backPack->OnThingAdded.Subscribe(this, [this, backPack](const Thing& thing) {
        // An item without a kind has no name to look up and is passed over.
        if (thing.ThingType()) SendStepOf(kBackpackSteps, thing.ThingType()->Name());
        if (AllSent(kBackpackSteps)) backPack->OnThingAdded.Unsubscribe(this);
    });
}

}  // namespace game

/*
 * Stores quest progress per level and restores it on return. Records carry no quest identity: they
 * match the quests by position, so saving and loading rely on `AllQuests` keeping its order. The
 * reward per quest has a key of its own, and finishing the level deletes both.
 */
#include "quests/companions/quests_save_load_controller.h"

#include "engine/storage/binary.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/prefs/pref_bytes_extensions.h"
#include "foundation/saves/saves_controller.h"
#include "interface/ads/gems_math_controller.h"
#include "quests/quests_controller.h"

namespace game {

namespace {

const LevelInfo& CurrentLevel() {
    return *Ref(Game::LevelsController().Current());
}

}  // namespace

QuestsSaveLoadController::QuestsSaveLoadController(QuestsController& controller)
    : questsController(controller),
      gameController(FindComponent<InGameControllerBase>()),
      prefsKey("PP_qsa" + CurrentLevel().Name()),
      rewardKey("rewWa" + CurrentLevel().Name()) {
    if (!gameController) return;
    gameController->OnChangeInGameState.Subscribe(this, [this](GameState state) {
        if (state == GameState::Finished) RemoveCurrentLevelData();
    });
}

void QuestsSaveLoadController::LoadRewardPrice() {
    // A stored price wins, because the number of open quests shrinks with progress and a new
    // division would change the reward.
    if (Prefs::HasKey(rewardKey)) {
        completitionReward = Prefs::GetInt(rewardKey);
        return;
    }
    const auto isOpen = [](const Ref<BaseQuest>& quest) { return !quest->IsCompleted() && !quest->IsRewardTaken(); };
    const auto open = static_cast<int>(std::ranges::count_if(questsController->AllQuests(), isOpen));
    // A total of 100 over 8 open quests gives 12 each, and the remainder is dropped. With none
    // open, the division is avoided.
    completitionReward = open == 0 ? 0 : Game::GemsMathController().GetQuestsTotalReward(CurrentLevel()) / open;
    Prefs::SetInt(rewardKey, completitionReward);
}

void QuestsSaveLoadController::LoadThisQuests() {
    const std::vector<QuestSaveData> records = Load();
    const std::vector<Ref<BaseQuest>>& quests = questsController->AllQuests();
    // `Load` returns an empty list for damaged data, which also ends here when the level has
    // quests.
    if (records.size() != quests.size()) return RemoveCurrentLevelData();
    for (size_t i = 0; i < quests.size(); ++i) {
        // A skipped quest keeps the value and reward state it already has.
        if (records[i].CurrentValue >= quests[i]->DestinationValue() && quests[i]->IsUndoneInWorld()) continue;
        // The value goes in before the reward flag, since `SetCurrentValue` does nothing once the
        // reward is taken.
        quests[i]->SetCurrentValue(records[i].CurrentValue);
        quests[i]->RestoreRewardTaken(records[i].IsRewardTaken);
    }
}

std::vector<QuestsSaveLoadController::QuestSaveData> QuestsSaveLoadController::Load() const {
    const std::string bytes = PrefBytesExtensions::GetBytesArray(prefsKey);
    BinaryReader reader(bytes);
    std::vector<QuestSaveData> records;
    try {
        // The layout is a 16-bit count, then a 16-bit value and a flag for each quest. Braces fix
        // the order of the two reads.
        for (int left = reader.ReadUInt16(); left > 0; --left)
            records.push_back({reader.ReadUInt16(), reader.ReadBool()});
    } catch (const BinaryError&) {
        // Records read before the error are dropped too, so a partial list is never applied.
        return {};
    }
    // Leftover bytes mean that the count does not fit the data.
    if (!reader.AtEnd()) records.clear();
    return records;
}

void QuestsSaveLoadController::SaveQuests() const {
    // Once the level is finished, a late save would bring back the keys just deleted.
    if (!gameController || gameController->GameState() != GameState::InGame) return;
    // A quest that is stored as paid never comes back, so what was built for it must be on disk first.
    Game::SavesController().SaveNow(SaveMask::kPatterns);
    BinaryWriter writer;
    writer.WriteUInt16(static_cast<uint16_t>(questsController->AllQuests().size()));
    for (const Ref<BaseQuest>& quest : questsController->AllQuests()) {
        writer.WriteUInt16(static_cast<uint16_t>(quest->CurrentValue()));
        writer.WriteBool(quest->IsRewardTaken());
    }
    PrefBytesExtensions::SetBytesArray(prefsKey, writer.Bytes());
    // With the records, so that a resumed level pays what it paid before.
    Prefs::SetInt(rewardKey, completitionReward);
    Prefs::Flush();
}

// The price in memory stays, so the next `SaveQuests` during play writes it back.
void QuestsSaveLoadController::RemoveCurrentLevelData() const {
    Prefs::DeleteKey(prefsKey);
    Prefs::DeleteKey(rewardKey);
    Prefs::Flush();
}

}  // namespace game

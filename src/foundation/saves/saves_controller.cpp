#include "foundation/saves/saves_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/levels_controller.h"

namespace game {
namespace {

/// Set once any save file has been written.
constexpr std::string_view kSaveKey = "PP_SS-N";
/// The save name of a construction whose record is still to be dropped.
constexpr std::string_view kDroppedPatternKey = "saves.droppedPattern";
/// The biome of a finished level whose records are still to be cleared from its files.
constexpr std::string_view kFinishedLevelKey = "saves.finishedLevelBiome";

std::array<GameSaveData, 5> EmptySlots() {
    using namespace SaveMask;
    return {GameSaveData(kPatterns), GameSaveData(kFactories), GameSaveData(kBackPacks),
            GameSaveData(kFarms | kResourceGenerators | kChests | kResellers), GameSaveData(kMiningZonesSolid)};
}

}  // namespace

SavesController::SavesController() : saveDatas(EmptySlots()) {}

void SavesController::SetGameController(InGameControllerBase& controller) {
    ClearFinishedLevel();
    if (const int biom = Game::LevelsController().GetActiveBiomIndex(); biom != biomIndex) {
        biomIndex = biom;
        LoadSlots();
    }
    CarryOutDrop();
    Detach();
    inGameController = controller;
    autoSave = controller.StartRoutine(AutoSave());
    controller.OnChangeInGameState.Subscribe(this, &SavesController::OnChangeInGameState);
}

GameSaveData* SavesController::GetSpecificData(int mask) {
    for (GameSaveData& slot : saveDatas) {
        if (slot.SpecificOnPattern(mask)) return &slot;
    }
    return nullptr;
}

void SavesController::SaveNow(int mask) {
    GameSaveData& slot = *GetSpecificData(mask);
    if (slot.CollectWaitedSavers()) Write(slot);
}

void SavesController::DropPattern(const std::string& saveName) {
    Prefs::SetString(kDroppedPatternKey, saveName);
    Prefs::Flush();
}

void SavesController::CarryOutDrop() {
    if (!Prefs::HasKey(kDroppedPatternKey)) return;
    GameSaveData& slot = *GetSpecificData(SaveMask::kPatterns);
    if (slot.Patterns.erase(Prefs::GetString(kDroppedPatternKey))) Write(slot);
    Prefs::DeleteKey(kDroppedPatternKey);
    Prefs::Flush();
}

void SavesController::ClearFinishedLevel() {
    if (!Prefs::HasKey(kFinishedLevelKey)) return;
    if (const int biom = Prefs::GetInt(kFinishedLevelKey); biom != biomIndex) {
        biomIndex = biom;
        LoadSlots();
    }
    for (GameSaveData& slot : saveDatas) {
        slot.ClearLevelRecords();
        Write(slot);
    }
    Prefs::DeleteKey(kFinishedLevelKey);
    Prefs::Flush();
}

void SavesController::Clear() {
    biomIndex = kNoBiom;
    Detach();
    for (GameSaveData& slot : saveDatas) slot.ClearRecords();
}

void SavesController::LoadSlots() {
    saveDatas = EmptySlots();
    if (!Prefs::HasKey(kSaveKey)) return;
    for (GameSaveData& slot : saveDatas) slot.Load(biomIndex);
}

void SavesController::Detach() {
    autoSave.Stop();
    if (inGameController) inGameController->OnChangeInGameState.Unsubscribe(this);
    inGameController = nullptr;
    for (GameSaveData& slot : saveDatas) slot.DropWaitedSavers();
}

Routine SavesController::AutoSave() {
    while (true) {
        for (GameSaveData& slot : saveDatas) {
            co_await RealSeconds(AUTO_SAVE_DELAY);
            if (inGameController->GameState() == GameState::InGame && slot.CollectWaitedSavers()) Write(slot);
        }
    }
}

void SavesController::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    InGameControllerBase& level = *inGameController;
    Detach();
    // The world as the level finished goes to disk first. Its level's records are cleared only once the level's
    // completion, which may be held back for a moment, has reached the disk too: cleared before it, they would be
    // missing from a level that is still to finish.
    for (GameSaveData& slot : saveDatas) Write(slot);
    Prefs::SetInt(kFinishedLevelKey, biomIndex);
    Prefs::Flush();
    for (GameSaveData& slot : saveDatas) slot.ClearLevelRecords();
    level.StartRoutine(ClearFinishedLevelLater());
}

Routine SavesController::ClearFinishedLevelLater() {
    co_await EndOfFrame();
    ClearFinishedLevel();
}

void SavesController::Write(GameSaveData& slot) {
    slot.Save(biomIndex);
    Prefs::SetInt(kSaveKey, 1);
    Prefs::Flush();
}

}  // namespace game

#pragma once

#include "foundation/levels/game_state.h"
#include "foundation/saves/game_save_data.h"

namespace game {

class InGameControllerBase;

/// Holds the save slots of the biome being played. While a level runs it writes one changed slot at a time, and once
/// a finished level's completion is stored, all of them.
class SavesController : public Trackable {
public:
    static constexpr float AUTO_SAVE_DELAY = 0.6f;  ///< Real seconds between the visits of two slots.

    SavesController();

    /// Attaches the autosave to a new level, after loading the slots if its biome is another one.
    void SetGameController(InGameControllerBase& controller);
    /// The first slot that holds any kind of the mask; null when none does.
    GameSaveData* GetSpecificData(int mask);
    /// Writes the slot of that kind ahead of its turn, if it has changes.
    void SaveNow(int mask);
    /// Has one construction's record dropped when the next level starts. The order is a preference, so that it can
    /// reach the disk together with the level index.
    void DropPattern(const std::string& saveName);
    /// Forgets the loaded biome and its records. The files stay.
    void Clear();

private:
    static constexpr int kNoBiom = -1;

    void LoadSlots();
    /// Clears the records of a finished level from its biome's files, if that is still to be done.
    void ClearFinishedLevel();
    Routine ClearFinishedLevelLater();
    void CarryOutDrop();
    void Detach();
    Routine AutoSave();
    void OnChangeInGameState(GameState state);
    void Write(GameSaveData& slot);

    std::array<GameSaveData, 5> saveDatas;
    int biomIndex = kNoBiom;
    Ref<InGameControllerBase> inGameController;
    RoutineHandle autoSave;
};

}  // namespace game

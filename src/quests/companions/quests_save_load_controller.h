#pragma once

#include "foundation/prelude.h"

namespace game {

class InGameControllerBase;
class QuestsController;

/// Keeps the progress of the current level's quests, and the reward of one quest, in the preference store until the
/// level is finished.
class QuestsSaveLoadController : public Trackable {
public:
    explicit QuestsSaveLoadController(QuestsController& controller);

    const std::string& PrefsKey() const { return prefsKey; }
    int CompletitionReward() const { return completitionReward; }

    /// Takes the stored reward, or shares the level's total among the open quests.
    void LoadRewardPrice();
    /// Applies the stored records. Unless there is one for each quest, the level starts afresh.
    /// A quest that was stored as complete is open again if the world has lost its work.
    void LoadThisQuests();
    /// Only while the level is being played.
    void SaveQuests() const;
    void RemoveCurrentLevelData() const;

private:
    struct QuestSaveData {
        int CurrentValue = 0;
        bool IsRewardTaken = false;
    };

    /// None for a damaged record.
    std::vector<QuestSaveData> Load() const;

    Ref<QuestsController> questsController;
    Ref<InGameControllerBase> gameController;
    std::string prefsKey;
    std::string rewardKey;
    int completitionReward = 0;
};

}  // namespace game

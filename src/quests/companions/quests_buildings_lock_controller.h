#pragma once

#include "foundation/prelude.h"

namespace game {

class ILockable;
class QuestsController;

/// Locks the buildings whose quests are yet to come. In the very first level it hides them too.
class QuestsBuildingsLockController : public Trackable {
public:
    explicit QuestsBuildingsLockController(QuestsController& controller);

private:
    struct LockInfo {
        int ChainIndex = 0;
        int GroupIndex = 0;
        Ref<ILockable> Lockable;
    };

    void OnQuestChainsChanged();
    void OnActiveQuestChanged();
    void UpdateLocks() const;
    bool IsLocked(const LockInfo& info) const;

    Ref<QuestsController> questsController;
    std::vector<LockInfo> lockInfos;
    int activeGroup = -1;
};

}  // namespace game

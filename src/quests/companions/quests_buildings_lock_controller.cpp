/*
 * Keeps the locks on quest buildings in step with the player's progress. A change of chains
 * rebuilds the list that ties each building to its chain and group, and a change of active quest
 * updates the group reached. Either one then applies the locks to the whole list again.
 */
#include "quests/companions/quests_buildings_lock_controller.h"

#include "foundation/game.h"
#include "foundation/player/player_data.h"
#include "foundation/remote/parsed_remote_data.h"
#include "interface/sdk/orvane.h"
#include "quests/kinds/create_factory_quest.h"
#include "quests/quests_controller.h"
#include "world/buildings/lockable.h"

namespace game {

QuestsBuildingsLockController::QuestsBuildingsLockController(QuestsController& controller)
    : questsController(controller) {
    controller.OnQuestChainsChanged.Subscribe(this, &QuestsBuildingsLockController::OnQuestChainsChanged);
    controller.OnActiveQuestChanged.Subscribe(this, &QuestsBuildingsLockController::OnActiveQuestChanged);
}

void QuestsBuildingsLockController::OnQuestChainsChanged() {
    lockInfos.clear();
    const std::vector<QuestsChain>& chains = questsController->QuestChains();
    for (int i = 0; i < std::ssize(chains); ++i) {
        for (const Ref<BaseQuest>& quest : chains[i].Quests) {
            const auto buildingQuest = quest.As<CreateFactoryQuest>();
            if (buildingQuest) lockInfos.push_back({i, quest->QuestsGroup().Index, buildingQuest->Lockable()});
        }
    }
    UpdateLocks();
}

void QuestsBuildingsLockController::OnActiveQuestChanged() {
    // Without an active quest the last group stays, so buildings already opened by stage do not
    // lock again in between.
    if (const Ref<BaseQuest> quest = questsController->ActiveQuest()) activeGroup = quest->QuestsGroup().Index;
    // Also when a resumed level has no quest left, and so never had an active one.
    if (questsController->AllQuestsDone()) activeGroup = std::numeric_limits<int>::max();
    UpdateLocks();
}

void QuestsBuildingsLockController::UpdateLocks() const {
    const bool hides = Game::PlayerData().CurrentLevelIndex() == 0 && Orvane::gameConfig().showBuildingLockAlways == 0;
    for (const LockInfo& info : lockInfos) {
        // The reference can be empty, and such an entry is passed over.
        if (!info.Lockable) continue;
        info.Lockable->SetIsLocked(IsLocked(info));
        // Hiding goes by group in every lock mode, even where locking goes by chain or is off.
        if (hides) info.Lockable->SetIsHideaded(activeGroup < info.GroupIndex);
    }
}

bool QuestsBuildingsLockController::IsLocked(const LockInfo& info) const {
    switch (Game::ParsedRemoteData().QuestsBuildingsLockMode()) {
        case QuestsBuildingsLockMode::ByChain: return questsController->CurrentChainId() < info.ChainIndex;
        // In group 2, group 3 is locked while 2 and those before it are open. The initial -1 locks
        // groups from 0 up, and the maximum set when all quests are done locks none.
        case QuestsBuildingsLockMode::ByStage: return activeGroup < info.GroupIndex;
        case QuestsBuildingsLockMode::WithoutLock: break;
    }
    return false;
}

}  // namespace game

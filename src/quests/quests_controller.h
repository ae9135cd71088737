#pragma once

#include "quests/generation/quests_generator.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class LandscapeZonesAnchorSearcher;
class QuestsAnalController;
class QuestsBuildingsLockController;
class QuestsSaveLoadController;

/// Has a building level's quests generated and restored, a few frames after its start, and keeps a cursor on the
/// active one.
class QuestsController : public Component {
public:
    static void Describe(Schema<QuestsController>& schema);

    QuestsController();
    ~QuestsController() override;

    const std::vector<QuestsChain>& QuestChains() const { return questChains; }
    /// Chain after chain.
    const std::vector<Ref<BaseQuest>>& AllQuests() const { return allQuests; }
    Ref<BaseQuest> ActiveQuest() const;
    int CurrentChainId() const { return currentChainId; }
    int CurrentQuestId() const { return currentQuestId; }
    /// Its place in `AllQuests`; -1 without an active quest.
    int GetActiveQuestIndex() const;
    /// Also before there are any.
    bool AllQuestsDone() const { return currentChainId >= std::ssize(questChains); }
    /// Whether the quests have been generated and what the store holds of them taken in.
    bool AreRestored() const { return isRestored; }
    /// While that is under way: not for a controller that never started, or whose restoring failed.
    bool IsRestoring() const { return restoring.IsRunning(); }
    /// Moves on to the next quest that is still to be paid, or whose paid gems are still to be shown.
    void GoToNextQuest();

    /// Where the active quest sends the player now, or the teleport on the way there: what the arrow shows in its
    /// usual mode. Empty while there is nowhere to go. The object may be an anchor that the next search moves.
    Ref<SceneObject> GuidanceTarget() const;

    // These turn the camera to the place for a moment, or until the screen is touched.
    void LookOnQuestTarget();
    void LookOnSpecificTarget(const CollectResourceQuestResult& target);

    Event<> OnQuestChainsChanged;
    Event<> OnActiveQuestChanged;
    Event<BaseQuest&> OnQuestCompleted;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine InitializeQuests();
    void Adopt(BaseQuest& quest);
    void HandleCompleted(BaseQuest& quest);
    /// Once: the gems go to the player, and the record that they went to the store, together.
    void PayReward(BaseQuest& quest);
    void PassOver(BaseQuest& quest);
    void MarkForSave() { needSave = true; }
    Routine SaveChanges();
    void StepCursor();
    Ref<SceneObject> WayTo(const CollectResourceQuestResult& target) const;
    Routine LookAt(Ref<SceneObject> target);

    Ref<DestinationArrow> arrow;
    Ref<VirtualCamera> questTargetCamera;  ///< Its object is active only during a look.
    float lockOnTargetTime = 1;            ///< Game seconds of a look.
    QuestsGenerator questsGenerator;

    std::vector<QuestsChain> questChains;
    std::vector<Ref<BaseQuest>> allQuests;
    int currentChainId = 0;
    int currentQuestId = -1;
    bool isRestored = false;
    RoutineHandle restoring;
    bool needSave = false;
    RoutineHandle saveRoutine;
    RoutineHandle lookOnTargetRoutine;
    std::unique_ptr<QuestsBuildingsLockController> questsBuildingsLockController;
    std::unique_ptr<QuestsSaveLoadController> saveLoadController;
    std::unique_ptr<QuestsAnalController> questsAnalController;
    std::unique_ptr<LandscapeZonesAnchorSearcher> zonesSearcher;
};

}  // namespace game

#include "quests/companions/quests_anal_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/levels/in_game_controller_base.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "quests/quests_controller.h"

namespace game {

QuestsAnalController::QuestsAnalController(QuestsController& controller) : questsController(controller) {
    controller.OnActiveQuestChanged.Subscribe(this, &QuestsAnalController::OnActiveQuestChanged);
    if (const auto game = FindComponent<InGameControllerBase>()) {
        game->OnChangeInGameState.Subscribe(this, &QuestsAnalController::OnChangeInGameState);
    }
}

void QuestsAnalController::OnActiveQuestChanged() {
    if (!skipUpdates && questsController->ActiveQuest()) Report(false);
}

void QuestsAnalController::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished || skipUpdates) return;
    Report(true);
    skipUpdates = true;
    trackedQuestIndex.SetValue(-1);
}

void QuestsAnalController::Report(bool toTheEnd) {
    // Its reports reach analytics only with the stored index that records them, so a restart neither repeats one nor
    // skips one.
    const Prefs::Batch reportsAndIndex;
    bool reached = false;
    int index = -1;
    for (const Ref<BaseQuest>& quest : questsController->AllQuests()) {
        reached = !toTheEnd && (reached || quest == questsController->ActiveQuest());
        if (!quest->Config().TrackInAnalytic()) continue;
        const int lastStarted = trackedQuestIndex.Value();
        if (++index < lastStarted) continue;

        const std::string name = fmt::format("{:02}_{}", index, quest->QuestName());
        const bool isNew = index > lastStarted;
        if (isNew) {
            trackedQuestIndex.SetValue(lastStarted + 1);
            OrvaneSceneAnalHelper::QuestStart(name);
        }
        // The quest under the cursor is reported complete once the cursor has left it, even if it is done already.
        if (!reached) OrvaneSceneAnalHelper::QuestComplete(name);
        if (reached) return;
    }
    trackedQuestIndex.SetValue(std::numeric_limits<int>::max());
}

}  // namespace game

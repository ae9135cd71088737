#pragma once

#include "foundation/levels/game_state.h"
#include "foundation/prefs/pref_value.h"
#include "foundation/prelude.h"

namespace game {

class QuestsController;

/// Reports the start and the completion of the tracked quests: in order, going on across restarts.
class QuestsAnalController : public Trackable {
public:
    explicit QuestsAnalController(QuestsController& controller);

private:
    void OnActiveQuestChanged();
    void OnChangeInGameState(GameState state);
    /// Catches up to the active quest, or to the end.
    void Report(bool toTheEnd);

    Ref<QuestsController> questsController;
    PrefIntValue trackedQuestIndex{"PP_Aqtx", -1};  ///< Among the tracked quests: the last that was reported started.
    bool skipUpdates = false;
};

}  // namespace game

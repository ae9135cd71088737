#include "foundation/levels/in_game_controller.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/finishing_controller.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/utilities/component_extensions.h"
#include "interface/sdk/orvane.h"
#include "quests/main_pattern_quest_observer.h"
#include "quests/quests_controller.h"
#include "world/landscape/environment_controller.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"

namespace game {

REGISTER_TYPE(InGameController);

void InGameController::Describe(Schema<InGameController>& schema) {
    schema.Field("mainConstruction", &InGameController::mainConstruction).Required();
    schema.Operation("Restart", &InGameController::Restart);
}

void InGameController::OnCreate() {
    InGameControllerBase::OnCreate();
    finishingController = FindComponent<FinishingController>();
    questsController = FindComponent<QuestsController>();

    const LevelInfo* level = Game::LevelsController().Current();
    mainConstruction->SetPattern(level ? level->MainPattern() : nullptr);
    mainConstruction->MarkPatternAsMainConstruction();
    BrenvikExtensions::GetOrAddComponent<MainPatternQuestObserver>(mainConstruction->Pattern()->Object());

    Instantiate("AmbientController");
    Instantiate("ResellerController");
    BrenvikExtensions::GetOrAddComponent<EnvironmentController>(Object());
}

void InGameController::OnUpdate() {
    if (GameState() == game::GameState::InGame && IsGoalReached()) FinishLevel();
}

bool InGameController::IsGoalReached() const {
    if (mainConstruction->Pattern()->FillRate() < 1) return false;
    // A level resumed with its construction full waits while its quests are restored: the finish clears what is stored
    // of them, and quests made after it would be paid again.
    if (questsController && questsController->IsRestoring()) return false;
    return Orvane::gameConfig().finishWithAllQuests == 0 || !questsController || questsController->AllQuestsDone();
}

void InGameController::FinishLevel() {
    if (GameState() == game::GameState::Finished) return;
    {
        // One write: a quit in the celebration finds the level either still to finish, or complete and paid with the
        // records that it leaves behind cleared.
        const Prefs::Batch finish;
        SetInGameState(game::GameState::Finished);
        finishingController->CompleteLevel();
    }
    finishingController->StartFinish();
}

void InGameController::Restart() {
    Scenes::Load(Scenes::ActiveName());
}

}  // namespace game

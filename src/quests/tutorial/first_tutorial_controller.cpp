/*
 * Runs the first level's lessons as timed routines. DeactivateArrow clears the arrow and the quest
 * panel away, and StartFirstTutorial brings them back step by step, ending with the drag hint
 * unless the player has moved by then. The completion of the first quest turns the view to the
 * main building and opens an overlay. When that starts to hide, the camera returns and the quests
 * move on.
 */
#include "quests/tutorial/first_tutorial_controller.h"

#include "characters/movement/player_movement.h"
#include "characters/upgrades/user_unit.h"
#include "foundation/game.h"
#include "foundation/player/player_data.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/hud/tutorial_arrow_block.h"
#include "interface/sdk/orvane.h"
#include "quests/guidance/destination_arrow.h"
#include "quests/hud/quests_panel.h"
#include "quests/kinds/recycle_trash_quest.h"
#include "quests/quests_controller.h"
#include "quests/tutorial/drag_tutorial_block.h"

namespace game {

namespace {

// Game seconds, each after the step before.
constexpr float kQuestRowDelay = 0.2f;
constexpr float kArrowDelay = 1.22f;
constexpr float kDragHintDelay = 2;
constexpr float kBuildingCameraDelay = 2;
constexpr float kOverlayDelay = 1;
// Real seconds.
constexpr float kCameraReturnDelay = 0.3f;
constexpr float kNextQuestDelay = 1;

QuestsPanel& Panel() {
    return *GameUIController::Instance()->QuestsPanel();
}

TutorialArrowBlock& Overlay() {
    return *GameUIController::Instance()->TutorialArrowBlock();
}

}  // namespace

REGISTER_TYPE(FirstTutorialController);

void FirstTutorialController::Describe(Schema<FirstTutorialController>& schema) {
    schema.Field("destinationArrow", &FirstTutorialController::destinationArrow).Required();
    schema.Field("mainBuildingCamera", &FirstTutorialController::mainBuildingCamera).Required();
    schema.Operation("DeactivateArrow", &FirstTutorialController::DeactivateArrow);
    schema.Operation("StartFirstTutorial", &FirstTutorialController::StartFirstTutorial);
}

void FirstTutorialController::OnStart() {
    // The later levels of the biome share its scene.
    if (Orvane::gameConfig().useFirstTutorial == 0 || Game::PlayerData().CurrentLevelIndex() != 0) return;
    questsController = FindComponent<QuestsController>();
    if (!questsController) return;
    // The handlers use questsController unchecked: they are subscribed only here, after the test
    // for null.
    questsController->OnQuestCompleted.Subscribe(this, &FirstTutorialController::OnQuestCompleted);
    questsController->OnActiveQuestChanged.Subscribe(this, &FirstTutorialController::OnActiveQuestChanged);
}

void FirstTutorialController::OnUpdate() {
    // StartFirstTutorial finds the movement before it sets the flag, so the flag also guards this
    // pointer.
    if (!listenDragTutorial || !movement->HasInput()) return;
    listenDragTutorial = false;
    // IntroduceControls reads this only after its waits. Once the hint is up it has no effect, and
    // the hint hides itself.
    skipDragTutorial = true;
    SetEnabled(false);
}

void FirstTutorialController::DeactivateArrow() {
    destinationArrow->ForcefullyHide();
    Panel().HideForcefully();
}

void FirstTutorialController::StartFirstTutorial() {
    movement = FindComponent<UserUnit>()->GetComponent<PlayerMovement>();
    listenDragTutorial = true;
    StartRoutine(IntroduceControls());
}

Routine FirstTutorialController::IntroduceControls() {
    co_await Seconds(kQuestRowDelay);
    Panel().AllowShowMeHow(false);
    Panel().ShowForcefully();
    co_await Seconds(kArrowDelay);
    destinationArrow->Show(true);
    // The hint is due 0.2 + 1.22 + 2 = 3.42 game seconds after the start.
    co_await Seconds(kDragHintDelay);
    if (!skipDragTutorial) GameUIController::Instance()->DragTutorial()->Show();
}

void FirstTutorialController::OnActiveQuestChanged() {
    // Lifts the ban from IntroduceControls. Nothing here brings it back when a later quest becomes
    // active.
    if (questsController->ActiveQuest().As<RecycleTrashQuest>()) Panel().AllowShowMeHow(true);
}

void FirstTutorialController::OnQuestCompleted() {
    // Not when some later quest completes in the background: the show ends by leaving the first one.
    const bool isFirstDone =
        questsController->GetActiveQuestIndex() == 0 && questsController->ActiveQuest()->IsCompleted();
    // The exchange runs only when the first quest is done, so another quest's completion doesn't
    // use up the single showing.
    if (!isFirstDone || std::exchange(isTutorShowed, true)) return;
    // Holds until ReturnToPlayer calls AllowNextQuest, so the chain of steps between must run to
    // its end.
    Panel().IgnoreNextQuest();
    StartRoutine(ShowMainBuilding());
}

Routine FirstTutorialController::ShowMainBuilding() {
    co_await Seconds(kBuildingCameraDelay);
    mainBuildingCamera->SetActive(true);
    co_await Seconds(kOverlayDelay);
    // Subscribed before the overlay shows, so that its hiding can't be missed.
    Overlay().OnStartHide.Subscribe(this, &FirstTutorialController::OnOverlayStartsToHide);
    Overlay().Show();
}

void FirstTutorialController::OnOverlayStartsToHide() {
    // Without this, a later hiding of the same overlay would start the return again.
    Overlay().OnStartHide.Unsubscribe(this);
    StartRoutine(ReturnToPlayer());
}

Routine FirstTutorialController::ReturnToPlayer() {
    // Real time keeps the return independent of the speed of game time.
    co_await RealSeconds(kCameraReturnDelay);
    mainBuildingCamera->SetActive(false);
    co_await RealSeconds(kNextQuestDelay);
    // The panel has to accept quests again before the next one becomes active.
    Panel().AllowNextQuest();
    questsController->GoToNextQuest();
}

}  // namespace game

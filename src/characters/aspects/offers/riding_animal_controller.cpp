/*
 * Runs the pig's offer as a state machine on activeState. Idle counts down to the first visit,
 * MoveToPlayer sends the pig after the player, ReturnToDirt brings it home, and Chill lets the
 * trigger offer the ride at the spot. PigAnimal does the walking and reports back through
 * OnArriveTarget. Gaining the aspect hides the pig from whichever state it is in, and losing it
 * brings the pig back to rest.
 */
#include "characters/aspects/offers/riding_animal_controller.h"

#include "characters/aspects/riding_animal_aspect.h"
#include "engine/animation/tween.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/localization/localize_keys.h"
#include "foundation/remote/ab_controller.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

constexpr float kSettleTime = 2;      // Game seconds.
constexpr float kWindowPatience = 3;  // Real seconds between two looks at whether the window is free.

}  // namespace

REGISTER_TYPE(RidingAnimalController);

void RidingAnimalController::Describe(Schema<RidingAnimalController>& schema) {
    schema.Field("config", &RidingAnimalController::config).Required();
    schema.Field("pigAnimal", &RidingAnimalController::pigAnimal).Required();
    schema.Field("timeToAdditiveRun", &RidingAnimalController::timeToAdditiveRun);
    schema.Field("rideTemplate", &RidingAnimalController::rideTemplate).Required();
    schema.Operation("AddRidingAspect", &RidingAnimalController::AddRidingAspect);
}

void RidingAnimalController::OnStart() {
    aspectsContainer = CharacterAspectsController::OfPlayer();
    if (!IsAvailable() || !aspectsContainer) return Object().SetActive(false);

    aspectsContainer->OnAspectAdded.Subscribe(this, &RidingAnimalController::OnAspectAdded);
    aspectsContainer->OnAspectRemoved.Subscribe(this, &RidingAnimalController::OnAspectRemoved);
    timeToAppear = config->TimeOutToAppear;
    // Without a parent the pig's local pose is its world pose, which ShowPig needs when it passes
    // world values to SetLocalPose.
    pigAnimal->Object().SetParent(nullptr);
    pigAnimal->Object().SetActive(false);
    pigAnimal->OnArriveTarget.Subscribe(this, &RidingAnimalController::OnArriveTarget);
    // A player who already rides gets no visit. The pig stays hidden until OnAspectRemoved shows
    // it.
    if (PlayerHasAspect()) activeState = PigState::Chill;
    CreateWidget(rideTemplate, Orvane::getLocalizedString(GlobalConstants::Localize::MEGA_E_SPEED));
    ApplyPickRadius(Game::AbController().RemoteData().pigPickRadius);
}

void RidingAnimalController::OnUpdate() {
    if (activeState == PigState::Idle && (timeToAppear -= Time::Delta()) <= 0) {
        // Changed at once so that this branch runs a single time, though the pig sets off only
        // when it has grown.
        activeState = PigState::MoveToPlayer;
        ShowPig({this, [this] { pigAnimal->AskArriwePlayer(aspectsContainer->Object()); }});
    } else if (activeState == PigState::MoveToPlayer && additiveRunTime > 0 &&
               (additiveRunTime -= Time::Delta()) <= 0) {
        activeState = PigState::ReturnToDirt;
        pigAnimal->AskReturnHome(Object());
    }
}

void RidingAnimalController::OnTriggerEnter(Collider& other) {
    // Chill is also the state during a ride, so AbleShowAds is what stops an offer then.
    if (activeState == PigState::Chill && !IsWindowOpen() && IsPlayer(other) && AbleShowAds()) ShowWidget();
}

void RidingAnimalController::OnStartHide() {
    // Zero means that no countdown is running, so timeToAdditiveRun must be above zero for the pig
    // to turn back. At 5, it follows for five more game seconds.
    if (activeState == PigState::MoveToPlayer) additiveRunTime = timeToAdditiveRun;
}

void RidingAnimalController::OnArriveTarget() {
    if (activeState == PigState::MoveToPlayer) {
        StartRoutine(OfferRide());
    } else if (activeState == PigState::ReturnToDirt) {
        activeState = PigState::Chill;
        // Turns the agent off before the tween below takes the pig over the last short stretch to
        // the exact spot.
        pigAnimal->SetPigState(PigState::Chill);
        Tweens::Move(pigAnimal->Object(), Object().Position(), kSettleTime);
    }
}

Routine RidingAnimalController::OfferRide() {
    while (IsWindowOpen()) co_await RealSeconds(kWindowPatience);
    const auto level = FindComponent<InGameControllerBase>();
    const bool isFinished = level && level->GameState() == GameState::Finished;
    // The state is read after the wait, because the player may have gained the aspect in the
    // meantime. A scene with no level controller counts as not finished.
    if (activeState == PigState::MoveToPlayer && !isFinished) OpenWindow(config);
}

void RidingAnimalController::OnAspectAdded(const BaseAspect& aspect) {
    if (aspect.AspectType() != AspectType::RidingAnimal) return;
    activeState = PigState::Chill;
    // A growth left running would end by sending the pig after the player.
    Tweens::Kill(pigAnimal->Object());
    pigAnimal->Object().SetActive(false);
    // Idle here, though activeState is Chill: the later change to Chill in OnAspectRemoved then
    // counts as a new state and fires the animation trigger again.
    pigAnimal->SetPigState(PigState::Idle);
    HideWidget();
}

void RidingAnimalController::OnAspectRemoved(const BaseAspect& aspect) {
    if (aspect.AspectType() != AspectType::RidingAnimal || pigAnimal->Object().IsActiveSelf()) return;
    // Shown first, so that the pig is active when its animator gets the trigger.
    ShowPig(nullptr);
    pigAnimal->SetPigState(PigState::Chill);
}

void RidingAnimalController::ShowPig(Callback<> then) {
    SceneObject& pig = pigAnimal->Object();
    pig.SetLocalPose(Object().Position(), Object().Rotation(), kZero);
    pig.SetActive(true);
    Tweens::Scale(pig, kOne, kAppearTime).OnComplete(std::move(then));
}

}  // namespace game

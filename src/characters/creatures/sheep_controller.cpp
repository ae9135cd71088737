/*
 * Runs a sheep as a timed state machine: Enter stores a state with its count-down, and OnUpdate
 * calls Advance when that runs out. Left alone, the sheep goes round from Idle through GoToEat,
 * StartEat and Eating back to Idle. Hit breaks in from whatever state it is in, shears wool while
 * healthCount lasts and starts the fast run, which tires into the slow run and ends in Idle. Wool
 * regrows on a count-down of its own that runs beside the states.
 */
#include "characters/creatures/sheep_controller.h"

#include "characters/creatures/attacking_unit.h"
#include "characters/movement/ai_movement_controller.h"
#include "characters/movement/player_movement.h"
#include "characters/upgrades/user_unit.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/game.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "world/drops/drop_item_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

constexpr float kArrivalCheckDelay = 0.4f;
constexpr float kSqrArrivalDistance = 1;
// Squared like the distance above it, so walking means faster than about 0.45 units per second.
constexpr float kSqrWalkingSpeed = 0.2f;
constexpr float kPauseBeforeEating = 0.2f;
constexpr float kFleeThinkDelay = 0.3f;
constexpr float kFleeDistance = 3;
constexpr float kWoolScaleTime = 0.5f;
constexpr float kWoolThrowDistance = 1;
constexpr char kDebugHitKey = 'k';

}  // namespace

REGISTER_TYPE(SheepController);

void SheepController::Describe(Schema<SheepController>& schema) {
    schema.Base<AttackTargetUnit>();
    schema.Field("sheepSoundConfig", &SheepController::sheepSoundConfig);
    schema.Field("spawnedWoolConfig", &SheepController::spawnedWoolConfig).Required();
    schema.Field("maxHealthCount", &SheepController::maxHealthCount);
    schema.Field("woolPerHit", &SheepController::woolPerHit);
    schema.Field("woolTransform", &SheepController::woolTransform).Required();
    schema.Field("walkZone", &SheepController::walkZone);
    schema.Field("walkZoneRadius", &SheepController::walkZoneRadius);
    schema.Field("sheepAnimator", &SheepController::sheepAnimator).Required();
    schema.Field("runSpeedCoefficient", &SheepController::runSpeedCoefficient);
    schema.Field("tiredRunSpeedCoefficient", &SheepController::tiredRunSpeedCoefficient);
    schema.Field("eatingTime", &SheepController::eatingTime);
    schema.Field("delayAfterEating", &SheepController::delayAfterEating);
    schema.Field("regenerationTime", &SheepController::regenerationTime);
    schema.Field("runFromPlayerTime", &SheepController::runFromPlayerTime);
    schema.Field("tiredRunFromPlayerTime", &SheepController::tiredRunFromPlayerTime);
}

// The amount of damage is ignored: a strike takes one off healthCount, however strong it was.
void SheepController::DoDamage(AttackingUnit& attacker, int) {
    Hit(attacker.Object());
    PlayHit();
    OnReceiveDamage.Invoke(attacker, *this);
}

void SheepController::Hit(SceneObject& striker) {
    Game::GlobalSoundEventReceiver().Play(sheepSoundConfig);
    enemyTransform = striker;
    // A strike can land in the middle of a meal, and an eating trigger that is still pending would
    // play after the hit.
    sheepAnimator->ResetTrigger("StartEat");
    sheepAnimator->ResetTrigger("StopEat");
    sheepAnimator->SetTrigger("Hit");
    if (healthCount > 0) Shear();
    flash.Play();

    // A strike restarts the wait, so with the default of 10 seconds the first wool returns 10
    // seconds after the last strike.
    nextRegenerationTime = regenerationTime;
    Enter(SheepStates::FastRunningFromPlayer, runFromPlayerTime);
    sheepAnimator->SetBool("IsMoving", true);
    SetPace(runSpeedCoefficient);
    // A wait left over from an earlier chase would otherwise hold up the first flee point by as
    // much as 0.3 seconds.
    nextRunFromPlayerDelay = 0;
    RunFromPlayer();
}

// Aims 3 units straight away from the striker. With the sheep at x = 5 and the striker at x = 4 it
// searches around x = 8, and if no walkable ground is found there, around x = 2, past the striker.
// If both fail, the earlier destination stays.
void SheepController::RunFromPlayer() {
    if (!enemyTransform || (nextRunFromPlayerDelay -= Time::Delta()) > 0) return;
    nextRunFromPlayerDelay = kFleeThinkDelay;
    const Vec3 position = Object().Position();
    const Vec3 away = Normalized(position - enemyTransform->Position()) * kFleeDistance;
    std::optional<Vec3> refuge = NavMesh::SamplePosition(position + away, kFleeDistance, kWalkableArea);
    if (!refuge) refuge = NavMesh::SamplePosition(position - away, kFleeDistance, kWalkableArea);
    if (refuge) movementController->SetDestinationPoint(*refuge);
}

void SheepController::OnCreate() {
    AttackTargetUnit::OnCreate();
    movement = GetComponent<PlayerMovement>();
    movementController = GetComponent<AIMovementController>();
    healthCount = maxHealthCount;
}

void SheepController::OnStart() {
    flash.Collect(Object());
    dropItemController = FindComponent<DropItemController>();
    if (!walkZone) walkZone = FindObject("SheepWalkZone");
    // With itself as the zone, the middle of the pasture moves along, and the sheep wanders
    // instead of staying around one place.
    if (!walkZone) walkZone = Object();
}

void SheepController::OnUpdate() {
    if (Input::WasKeyPressed(kDebugHitKey)) {
        if (const auto player = FindComponent<UserUnit>()) Hit(player->Object());
    }
    RegrowWool();
    // The flag follows the real speed in GoToEat alone; for the runs, Hit sets it once and the end
    // of the slow run clears it.
    if (sheepState == SheepStates::GoToEat) sheepAnimator->SetBool("IsMoving", IsWalking());
    // A frame either advances the state or thinks about fleeing, so no new flee point is picked in
    // the frame that ends the run.
    if ((progressCheckDelay -= Time::Delta()) <= 0) {
        Advance();
    } else if (sheepState == SheepStates::FastRunningFromPlayer || sheepState == SheepStates::SlowRunningFromPlayer) {
        RunFromPlayer();
    }
}

void SheepController::Enter(SheepStates state, float duration) {
    sheepState = state;
    progressCheckDelay = duration;
}

void SheepController::Advance() {
    switch (sheepState) {
        case SheepStates::Idle: return GoToEat();
        case SheepStates::GoToEat: return CheckArrival();
        case SheepStates::StartEat:
            sheepAnimator->SetTrigger("StartEat");
            return Enter(SheepStates::Eating, Random().Range(eatingTime.x, eatingTime.y));
        case SheepStates::Eating:
            sheepAnimator->SetTrigger("StopEat");
            return Enter(SheepStates::Idle, delayAfterEating);
        case SheepStates::FastRunningFromPlayer:
            SetPace(tiredRunSpeedCoefficient);
            return Enter(SheepStates::SlowRunningFromPlayer, tiredRunFromPlayerTime);
        case SheepStates::SlowRunningFromPlayer:
            SetPace(1);
            // The last flee point would otherwise go on drawing the sheep while it is meant to
            // idle.
            movementController->SetDestinationPoint(Object().Position());
            sheepAnimator->SetBool("IsMoving", false);
            return Enter(SheepStates::Idle, delayAfterEating);
    }
}

void SheepController::GoToEat() {
    const Vec3 spot = walkZone->Position() + Flat(Random().InsideUnitSphere()) * walkZoneRadius;
    movementController->SetDestinationPoint(
        NavMesh::SamplePosition(spot, walkZoneRadius, kWalkableArea).value_or(spot));
    // The delay lets the sheep get going. Checked at once it would still be standing, and
    // CheckArrival takes standing for being stuck.
    Enter(SheepStates::GoToEat, kArrivalCheckDelay);
}

void SheepController::CheckArrival() {
    const bool arrived = SqrLength(movementController->DestinationPoint() - Object().Position()) < kSqrArrivalDistance;
    if (!arrived && IsWalking()) return Enter(SheepStates::GoToEat, kArrivalCheckDelay);
    // Short of a spot that it cannot reach, the grass is just as good.
    if (!arrived) movementController->SetDestinationPoint(Object().Position());
    sheepAnimator->SetBool("IsMoving", false);
    Enter(SheepStates::StartEat, kPauseBeforeEating);
}

// Needs healthCount above zero, which Hit checks. With the defaults, three strikes drop 2 wool
// each and the third also shrinks the fleece; a fourth only makes the sheep run.
void SheepController::Shear() {
    if (--healthCount == 0) ShowWool(false);
    for (int i = 0; i < woolPerHit; ++i) {
        dropItemController->Scatter(*spawnedWoolConfig, Object().Position(), kWoolThrowDistance);
    }
}

void SheepController::RegrowWool() {
    // With full wool the first test ends the line, so the count-down stands still until a strike
    // resets it.
    if (healthCount >= maxHealthCount || (nextRegenerationTime -= Time::Delta()) >= 0) return;
    // The comparison sees the count before the increment, so the fleece grows back only on the
    // step from 0 to 1, the reverse of the step in Shear.
    if (healthCount++ == 0) ShowWool(true);
    nextRegenerationTime = regenerationTime;
}

void SheepController::ShowWool(bool shown) const {
    Tweens::Scale(*woolTransform, shown ? kOne : kZero, kWoolScaleTime);
}

void SheepController::SetPace(float coefficient) const {
    // Movement and animation take the same factor, so the legs keep up with the ground.
    movement->SetSpeedMultiplier(coefficient);
    sheepAnimator->SetSpeed(coefficient);
}

bool SheepController::IsWalking() const {
    return SqrLength(movement->Velocity()) > kSqrWalkingSpeed;
}

}  // namespace game

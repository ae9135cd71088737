/*
 * Walks the pig to the player or home with a navigation agent, and reports each arrival through
 * OnArriveTarget. Both errands start in CommonArriweLogic, and OnUpdate then steers every
 * navmeshDelay seconds until the state changes.
 */
#include "characters/aspects/offers/pig_animal.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace game {
namespace {

// Squared, so walking begins at about 0.77 units a second.
constexpr float kSqrSpeedOfWalking = 0.6f;
// Squared too: home is reached within about 0.45 units.
constexpr float kSqrDistanceAtHome = 0.2f;

}  // namespace

REGISTER_TYPE(PigAnimal);

void PigAnimal::Describe(Schema<PigAnimal>& schema) {
    schema.Field("selfAnimator", &PigAnimal::selfAnimator).Required();
    schema.Field("agent", &PigAnimal::agent).Required();
    schema.Field("navmeshDelay", &PigAnimal::navmeshDelay);
    schema.Field("offsetRadius", &PigAnimal::offsetRadius);
    schema.Field("sqrDistanceToIgnore", &PigAnimal::sqrDistanceToIgnore);
    schema.Field("sqrDistanceToShowAds", &PigAnimal::sqrDistanceToShowAds);
}

void PigAnimal::SetPigState(PigState state) {
    // Setting the same state again does nothing, so the Chill trigger isn't fired twice.
    if (std::exchange(pigState, state) == state) return;
    if (state == PigState::Chill || state == PigState::Idle) agent->SetEnabled(false);
    if (state == PigState::Chill) selfAnimator->SetTrigger("Chill");
    if (state == PigState::Idle) selfAnimator->SetBool("IsMoving", false);
}

void PigAnimal::AskArriwePlayer(SceneObject& player) {
    CommonArriweLogic(PigState::MoveToPlayer, player);
    MoveToTarget();
}

void PigAnimal::OnUpdate() {
    if (pigState != PigState::MoveToPlayer && pigState != PigState::ReturnToDirt) return;
    selfAnimator->SetBool("Moving", SqrLength(agent->Velocity()) > kSqrSpeedOfWalking);
    if ((nextSteerTime -= Time::Delta()) > 0) return;
    nextSteerTime = navmeshDelay;
    // The flag is cleared before the event goes out, so a handler that starts a new errand keeps
    // the notice it has just armed.
    if (Steer() && std::exchange(notifyOnArriwe, false)) OnArriveTarget.Invoke();
}

void PigAnimal::CommonArriweLogic(PigState state, SceneObject& destination) {
    // SetPigState only turns the agent off, so this must follow it.
    agent->SetEnabled(false);
    SetPigState(state);
    agent->SetEnabled(true);
    destinationTarget = destination;
    agent->SetDestination(destination.Position());
    notifyOnArriwe = true;
}

void PigAnimal::MoveToTarget() {
    const Vec3 target = destinationTarget->Position();
    // From 5 units away, an offset of 0.5 gives a path 4.5 long, ending on the pig's side of the
    // player.
    agent->SetDestination(target - Normalized(target - Object().Position()) * offsetRadius);
}

bool PigAnimal::Steer() {
    const float sqrDistance = SqrLength(destinationTarget->Position() - Object().Position());
    if (pigState == PigState::ReturnToDirt) {
        agent->SetDestination(destinationTarget->Position());
        return sqrDistance < kSqrDistanceAtHome;
    }
    // Both limits are squared. By default the pig counts as arrived within about 2.83 units, and
    // its path is no longer renewed within 2.
    if (sqrDistance > sqrDistanceToIgnore) MoveToTarget();
    return sqrDistance < sqrDistanceToShowAds;
}

}  // namespace game

/*
 * Steers a unit by handing PlayerMovement a direction towards the destination for as long as
 * IsSteering holds. The base class heads straight for the point. The navmesh class follows a path,
 * recalculated for a new destination and at intervals, and goes straight only without one.
 */
#include "characters/movement/ai_movement_controller.h"

#include "characters/movement/player_movement.h"

namespace game {
namespace {

constexpr float kFarthestDestination = 1e7f;
/// Without a path the unit walks straight, and stops this near.
constexpr float kSqrStraightReach = 1;

}  // namespace

REGISTER_TYPE(AIMovementController);
REGISTER_TYPE(AINavmeshMovementController);

void AIMovementController::Initialize() {
    movementController = GetComponent<PlayerMovement>();
    // The player's controls would otherwise compete with the directions given here.
    movementController->SetApplyUserControls(false);
}

void AIMovementController::SetDestinationPoint(Vec3 point) {
    // A point more than 1e7 from the origin is replaced by the unit's own position, and so is one
    // with NaN in it, because the comparison then fails.
    destinationPoint = Length(point) <= kFarthestDestination ? point : Object().Position();
    isMoving = true;
}

void AIMovementController::DirectUpdate(Vec3 direction) const {
    movementController->SetInputDirection(direction);
}

void AIMovementController::MoveLogic(Vec3 point) const {
    if (isMoving) DirectUpdate(Normalized(Flat(point - Object().Position())));
}

void AIMovementController::OnUpdate() {
    if (IsSteering()) MoveLogic(destinationPoint);
}

void AINavmeshMovementController::Describe(Schema<AINavmeshMovementController>& schema) {
    schema.Base<AIMovementController>();
    schema.Field("delayToAutoRepath", &AINavmeshMovementController::delayToAutoRepath);
}

void AINavmeshMovementController::SetDestinationPoint(Vec3 point) {
    AIMovementController::SetDestinationPoint(point);
    // Until the next timed repath the unit would otherwise keep following the path to its old
    // destination.
    RecalculatePath();
}

void AINavmeshMovementController::OnUpdate() {
    if (!IsSteering()) return;
    if ((nextAutoRepathTime -= Time::Delta()) < 0) {
        RecalculatePath();
        nextAutoRepathTime = delayToAutoRepath;
    }
    MoveToNextPathPoint();
}

void AINavmeshMovementController::RecalculatePath() {
    path.Recalculate(Object().Position(), DestinationPoint());
}

void AINavmeshMovementController::MoveToNextPathPoint() {
    const Vec3 position = Object().Position();
    if (const std::optional<Vec3> direction = path.Steer(position)) {
        DirectUpdate(*direction);
    } else if (!path.HasPath() && SqrLength(Flat(DestinationPoint() - position)) > kSqrStraightReach) {
        MoveLogic(DestinationPoint());
    }
}

}  // namespace game

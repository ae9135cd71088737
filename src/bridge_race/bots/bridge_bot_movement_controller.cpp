/*
 * Turns a goal point into movement input for a bot. The path is computed anew only when the goal
 * changes or a timer runs out, while the steering along it is refreshed at every call.
 */
#include "bridge_race/bots/bridge_bot_movement_controller.h"

#include "characters/movement/player_movement.h"

namespace game {
namespace {

// Milliseconds added to each delay, so that the bots do not all search in one frame.
constexpr int kLeastStagger = 100;
constexpr int kMostStagger = 300;

}  // namespace

REGISTER_TYPE(BridgeBotMovementController);

void BridgeBotMovementController::Describe(Schema<BridgeBotMovementController>& schema) {
    schema.Field("recalculationDelay", &BridgeBotMovementController::recalculationDelay);
}

void BridgeBotMovementController::OnCreate() {
    movement = GetComponent<PlayerMovement>();
}

void BridgeBotMovementController::OnStart() {
    movement->SetApplyUserControls(false);
}

void BridgeBotMovementController::MoveToDestination(Vec3 point) {
    // A new goal does not wait for the timer, so a state can simply pass its goal at each update.
    if (point != destinationPoint || Time::Now() > nextRecalculationTime) {
        destinationPoint = point;
        Recalculate();
    }
    if (const std::optional<Vec3> way = path.Steer(Object().Position())) movement->SetInputDirection(*way);
}

void BridgeBotMovementController::Recalculate() {
    path.Recalculate(Object().Position(), destinationPoint);
    // Drawn in milliseconds and turned into seconds: a draw of 200 with the default delay of 0.2
    // keeps the path for 0.4 seconds.
    const float stagger = static_cast<float>(Random().Range(kLeastStagger, kMostStagger)) / 1000;
    nextRecalculationTime = Time::Now() + recalculationDelay + stagger;
}

}  // namespace game

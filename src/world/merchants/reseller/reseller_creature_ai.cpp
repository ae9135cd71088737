/*
 * Runs a trader as a small state machine: he walks to his shop point, sells, walks away from the
 * player, and goes inactive once off screen. OnUpdate counts down a wait, runs the thinking of the
 * current step, and takes the next wait from its result. Initialize has to come before
 * MoveToShopPoint, because the latter uses the player and the movement controller found there. The
 * owner gives the orders to come, leave or vanish, and learns of his arrival and of the player's
 * coming and going through the two events.
 */
#include "world/merchants/reseller/reseller_creature_ai.h"

#include "characters/animation/character_animator_controller.h"
#include "characters/movement/ai_movement_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/screen.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "world/merchants/trader_look.h"
#include "world/production/offer_area.h"

namespace game {
namespace {

constexpr float kGroundSearchRadius = 100;
constexpr float kEntranceDistance = 10;  // Behind the player.
// Squared, so the path may end about 3.9 units short of the destination.
constexpr float kSqrGapOfUsablePath = 15;
constexpr float kSqrArrivalDistance = 1.5f;
constexpr float kRetreatStride = 5;
constexpr float kEntranceScale = 0.05f;
// Game seconds.
constexpr float kGrowTime = 0.5f;
constexpr float kTurnBackTime = 0.4f;

}  // namespace

REGISTER_TYPE(ResellerCreatureAI);

void ResellerCreatureAI::Describe(Schema<ResellerCreatureAI>& schema) {
    schema.Field("visual", &ResellerCreatureAI::visual).Required();
    schema.Field("thinkDelay", &ResellerCreatureAI::thinkDelay);
    schema.Field("rotationDamping", &ResellerCreatureAI::rotationDamping);
    schema.Field("offset", &ResellerCreatureAI::offset);
    schema.Field("size", &ResellerCreatureAI::size);
}

void ResellerCreatureAI::Initialize(SceneObject& player) {
    playerTransform = player;
    movementController = GetComponent<AIMovementController>();
    movementController->Initialize();
    UpdateMiddleRect();
}

void ResellerCreatureAI::MoveToShopPoint(Vec3 destination, const LandscapeZoneConfig* zone) {
    SetAttention(false);
    // StartPoint reads this field, so it must be set before the position is chosen.
    destinationPosition = destination;
    Object().SetPosition(zone ? destination : StartPoint());
    visual->SetLocalScale(Vec3(kEntranceScale));
    Tweens::Scale(*visual, kOne, kGrowTime);
    Object().SetActive(true);
    movementController->SetDestinationPoint(destination);
    activeStep = ResellerStep::MoveToShop;
    nextThinkTime = thinkDelay;
}

// Sets no new destination itself: ThinkWhileLeaving picks one when the wait in progress runs out.
void ResellerCreatureAI::AskLeave() {
    activeStep = ResellerStep::MoveToHide;
    SetAttention(false);
}

void ResellerCreatureAI::Deactivate() {
    activeStep = ResellerStep::None;
    Object().SetActive(false);
}

bool ResellerCreatureAI::IsVisible() const {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(Object().Position());
    // A point behind the camera can still project into the screen rectangle, so its depth is
    // tested as well.
    return point.z > 0 && Rect{{}, Screen::Size()}.Contains(Vec2(point));
}

void ResellerCreatureAI::OnUpdate() {
    // A wait of 0 makes the step think again on the next frame, which the smooth turns of
    // ThinkWhileSelling need.
    if ((nextThinkTime -= Time::Delta()) > 0) return;
    switch (activeStep) {
        case ResellerStep::MoveToShop: nextThinkTime = ThinkOnTheWay(); break;
        case ResellerStep::Sell: nextThinkTime = ThinkWhileSelling(); break;
        case ResellerStep::MoveToHide: nextThinkTime = ThinkWhileLeaving(); break;
        case ResellerStep::None: break;
    }
}

// Tries a point behind the player as seen from the destination: with the player at the origin and
// the destination at z = 20, that is z = -10, moved to walkable ground. A path can end early where
// the ground is cut off, so its last corner is compared with the destination. If it ends too far
// away, he starts at the destination itself.
Vec3 ResellerCreatureAI::StartPoint() const {
    const Vec3 player = playerTransform->Position();
    const Vec3 start = NearestWalkable(player - Normalized(destinationPosition - player) * kEntranceDistance);
    const NavPath path = NavMesh::CalculatePath(start, destinationPosition);
    const bool leadsThere =
        !path.corners.empty() && SqrLength(path.corners.back() - destinationPosition) <= kSqrGapOfUsablePath;
    return leadsThere ? start : destinationPosition;
}

void ResellerCreatureAI::UpdateMiddleRect() {
    middleRect = OfferArea(Object().Position(), "Reseller", offset, size);
}

void ResellerCreatureAI::SetAttention(bool value) {
    // The event fires on a change alone, so repeated calls with the same value are silent.
    if (std::exchange(concentratedOnPlayer, value) != value) OnChangePlayerAttention.Invoke(value);
}

float ResellerCreatureAI::ThinkOnTheWay() {
    if (SqrLength(destinationPosition - Object().Position()) >= kSqrArrivalDistance) return thinkDelay;
    returnBackTime = kTurnBackTime;
    // The step changes before the event, so a listener already sees Sell, and a call to AskLeave
    // from a listener is not overwritten.
    activeStep = ResellerStep::Sell;
    OnArriveShop.Invoke();
    GetComponent<CharacterAnimatorController>()->SelfAnimator()->SetTrigger("Greet");
    UpdateMiddleRect();
    return thinkDelay;
}

// While the player is in the rectangle, each frame turns the trader towards him and refills
// returnBackTime. Once the player has left, that time is spent turning back, still frame by frame,
// and then the slower rhythm of thinkDelay resumes.
float ResellerCreatureAI::ThinkWhileSelling() {
    const Vec3 player = playerTransform->Position();
    SetAttention(InRect(player.x, player.z));
    if (concentratedOnPlayer) {
        TurnToFace(Object(), Flat(player - Object().Position()), rotationDamping);
        returnBackTime = kTurnBackTime;
        return 0;
    }
    if (returnBackTime <= 0) return thinkDelay;
    returnBackTime -= Time::Delta();
    TurnToFace(Object(), -kForward, rotationDamping);
    return 0;
}

// The target is chosen anew at each thought, a stride away from where the player is now, so he
// keeps retreating when the player follows.
float ResellerCreatureAI::ThinkWhileLeaving() {
    const Vec3 position = Object().Position();
    const Vec3 away = Normalized(position - playerTransform->Position());
    movementController->SetDestinationPoint(NearestWalkable(position + away * kRetreatStride));
    if (!IsVisible()) Deactivate();
    return thinkDelay;
}

Vec3 NearestWalkable(Vec3 point) {
    return NavMesh::SamplePosition(point, kGroundSearchRadius).value_or(point);
}

}  // namespace game

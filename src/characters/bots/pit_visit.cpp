/*
 * Takes a bot through one dig in a pit and back out. After Begin, each Update does the first thing
 * that applies: climb if on a ladder, free the bot if it is trapped, dig while there is room and a
 * block, or else head for the entry. It returns false once the bot has reached the entry. Steering
 * is direct throughout, with no path.
 */
#include "characters/bots/pit_visit.h"

#include "characters/bots/farmer_wayfinder.h"
#include "characters/movement/player_movement.h"
#include "engine/navigation/nav_mesh.h"
#include "world/mining/blocks/vertical_mining_zone_solid.h"
#include "world/mining/mining_unit.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

constexpr float kEntrySearchDistance = 15;
constexpr float kEntryReach = 0.35f;
constexpr float kTargetReach = 2;
constexpr float kTargetTime = 6;
constexpr float kChoiceSpread = 2;
constexpr Vec3 kTargetOffset(0, 0, -0.3f);
constexpr Vec3 kBlockTop(0, 0.5f, 0);
constexpr float kStuckTime = 4;
constexpr float kTrappedTime = 15;
constexpr float kProgressDistance = 1;

Vec3 FindEntry(const VerticalMiningZoneSolid& pit) {
    const Vec3 anchor = pit.GetBotsAnchorPosition();
    // With no walkable ground in range, the anchor itself serves as the entry.
    return NavMesh::SamplePosition(anchor, kEntrySearchDistance, kWalkableArea).value_or(anchor);
}

}  // namespace

PitVisit::PitVisit(const Farmer& farmer, VerticalMiningZoneSolid& pit)
    : farmer(farmer), pit(pit), entryPoint(FindEntry(pit)) {}

void PitVisit::Begin() {
    target.reset();
    lastProgressTime = Time::Now();
}

bool PitVisit::Update() {
    if (farmer.wayfinder.IsClimbing()) {
        farmer.wayfinder.Push(kUp);
        return true;
    }
    if (IsTrapped()) {
        const bool isDigging = target && !farmer.backPack.IsFull();
        // A bot that still has digging to do is put half a unit above its target; one that is full
        // or has no target goes straight to the entry.
        farmer.object.GetComponent<PlayerMovement>()->TeleportTo(isDigging ? *target + kBlockTop : entryPoint);
        lastProgressTime = Time::Now();
    }
    return (!farmer.backPack.IsFull() && Dig()) || MoveBackOnVerticalSpawner();
}

bool PitVisit::IsTrapped() {
    const bool isMining = farmer.object.GetComponent<MiningUnit>()->CurrentStage() == MiningUnit::MiningStage::Mining;
    // Distance is taken from the last noted position, not from the previous frame, so jostling on
    // the spot for over 15 seconds still counts as trapped.
    if (isMining || Distance(farmer.object.Position(), lastProgressPosition) > kProgressDistance) {
        lastProgressPosition = farmer.object.Position();
        lastProgressTime = Time::Now();
    }
    return Time::Now() - lastProgressTime > kTrappedTime;
}

bool PitVisit::Dig() {
    const Vec3 position = farmer.object.Position();
    // A target that is farther than 2 units is kept, however old; if the bot cannot get there,
    // IsTrapped steps in.
    if (!target || (Distance(*target, position) < kTargetReach && Time::Now() > nextChoiceTime)) {
        nextChoiceTime = Time::Now() + kTargetTime;
        const NearestBlock block = pit->GetNearest(position + RandomOffset(kChoiceSpread), kAnyDistance);
        target = block.Successes ? std::optional(block.BlockPosition + kTargetOffset) : std::nullopt;
    }
    if (!target) return false;
    // Moved on during digging, so the way back begins with its full 4 seconds before the first
    // body reset.
    timeToStuck = Time::Now() + kStuckTime;
    farmer.wayfinder.SetUnitStateForClimbing(false);
    PushToward(*target);
    return true;
}

bool PitVisit::MoveBackOnVerticalSpawner() {
    const bool isOut = Distance(farmer.object.Position(), entryPoint) < kEntryReach;
    farmer.wayfinder.SetUnitStateForClimbing(!isOut);
    if (isOut) return false;
    PushToward(entryPoint);
    if (Time::Now() > timeToStuck) {
        timeToStuck = Time::Now() + kStuckTime;
        farmer.wayfinder.ResetBody();
    }
    return true;
}

void PitVisit::PushToward(Vec3 point) const {
    // Flattened after normalizing, so height takes its share of the push: a point 3 across and 4
    // down gives a length of 0.6.
    farmer.wayfinder.Push(Flat(Normalized(point - farmer.object.Position())));
}

}  // namespace game

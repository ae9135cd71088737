/*
 * Steers the player to a point, one frame at a time. WalkTo deals with the cases in a fixed order:
 * a ladder being climbed, then a mining pit, then open ground, where the plan is renewed every 0.3
 * game seconds. The plan searches ladders and teleports but keeps only the first one to take,
 * since a later search starts from its far side. That passage is shared state: the planner and the
 * pit code set it, and Climb reads it to know which way to push.
 */
#include "playtest/drivers/walker.h"

#include "characters/movement/player_movement.h"
#include "engine/navigation/nav_mesh.h"
#include "world/landscape/stairs.h"
#include "world/landscape/teleport.h"
#include "world/mining/blocks/vertical_mining_zone_solid.h"

namespace playtest {
namespace {

constexpr float kPlanPeriod = 0.3f;  // Game seconds.
constexpr float kSearchRadius = 100;
constexpr float kGapAtEntrance = 1.5f;
constexpr float kGapNotWorthADetour = 2.5f;
constexpr float kGapOfReach = 4;
constexpr float kGapOfFooting = 0.6f;
constexpr float kWidestPit = 8;
constexpr float kTimeToMineThrough = 1.2f;  // Game seconds.
constexpr float kStepBackTime = 0.3f;       // Game seconds.
constexpr int kMostPassages = 3;

/// By how much walking alone misses the goal. A floor too low or too high counts for more than its distance.
float Gap(Vec3 from, Vec3 goal) {
    const auto onMesh = [](Vec3 point) { return NavMesh::SamplePosition(point, kSearchRadius).value_or(point); };
    const Vec3 target = onMesh(goal);
    const NavPath path = NavMesh::CalculatePath(onMesh(from), target);
    const Vec3 miss = target - (path.corners.empty() ? from : path.corners.back());
    // A path that ends 1 aside and 2 below scores the root of 1 + 36, about 6.1, which is beyond
    // kGapOfReach; 2 aside on the level scores only 2.
    return Length(miss * Vec3(1, 3, 1));
}

}  // namespace

bool Walker::WalkTo(Vec3 goal, Hands& hands) {
    if (player->IsClimbing()) {
        Climb(hands);
        return true;
    }
    if (const std::optional<Passage> ladder = LadderOutOfPit()) return WalkInPit(goal, *ladder, hands);
    if (Time::Now() >= nextPlanTime || Distance(goal, plannedGoal) > 1) Plan(goal);

    const Vec3 position = player->Object().Position();
    std::optional<Vec3> direction = path.Steer(position);
    // The path leads only to the entrance, so the push carries the player on into the ladder.
    if (!direction && passage) direction = Flat(passage->entrance - position) + passage->push;
    direction ? hands.Steer(Unjam(*direction)) : hands.Rest();
    return direction.has_value();
}

void Walker::Stand(Hands& hands) {
    player->IsClimbing() ? Climb(hands) : hands.Rest();
}

bool Walker::CanReach(Vec3 goal) const {
    // The gap includes 1 for each passage: two of them with a miss of 1.5 make 3.5 and still pass,
    // three make 4.5 and do not.
    return FindRoute(player->Object().Position(), goal, Passages(), kMostPassages).gap < kGapOfReach;
}

std::vector<Walker::Passage> Walker::Passages() {
    std::vector<Passage> passages;
    for (const Ref<Stairs>& stairs : FindComponents<Stairs>()) {
        const Vec3 top = stairs->TopTransform().Position(), bottom = stairs->BottomTransform().Position();
        passages.push_back({bottom, top, kForward, stairs});
        passages.push_back({top, bottom, -kForward, stairs});
    }
    for (const Ref<Teleport>& gate : FindComponents<Teleport>()) {
        if (gate->TeleportTo())
            passages.push_back({gate->Object().Position(), gate->TeleportTo()->OutTransform()->Position()});
    }
    return passages;
}

Walker::Route Walker::FindRoute(Vec3 from, Vec3 goal, const std::vector<Passage>& passages, int depth) {
    Route best{Gap(from, goal)};
    for (const Passage& each : passages) {
        // The depth keeps a ladder from being tried up and down without end when nothing comes
        // near the goal. The other test stops at the first route that is good enough, which need
        // not be the best.
        if (depth == 0 || best.gap < kGapNotWorthADetour) break;
        if (Gap(from, each.entrance) > kGapAtEntrance) continue;
        // Every passage costs a little, so that going there and back again never looks better than staying.
        const float gap = FindRoute(each.exit, goal, passages, depth - 1).gap + 1;
        if (gap < best.gap) best = {gap, each};
    }
    return best;
}

void Walker::Plan(Vec3 goal) {
    const Vec3 position = player->Object().Position();
    plannedGoal = goal;
    nextPlanTime = Time::Now() + kPlanPeriod;
    passage = FindRoute(position, goal, Passages(), kMostPassages).firstPassage;
    path.Recalculate(position, passage ? passage->entrance : goal);
}

std::optional<Walker::Passage> Walker::LadderOutOfPit() const {
    const Vec3 position = player->Object().Position();
    for (const Passage& each : Passages()) {
        if (!each.stairs || !each.stairs->Object().GetComponentInParent<VerticalMiningZoneSolid>()) continue;
        // Mined-out patches of the floor have paths, but none through the blocks around them.
        const bool leadsUp = each.entrance.y < position.y + 1 && each.exit.y > position.y + kGapOfFooting;
        if (leadsUp && Length(Flat(each.entrance - position)) < kWidestPit) return each;
    }
    return std::nullopt;
}

bool Walker::WalkInPit(Vec3 goal, const Passage& ladder, Hands& hands) {
    const Vec3 position = player->Object().Position();
    const bool isGoalInPit = goal.y < ladder.exit.y - kGapOfFooting / 2 && Length(Flat(goal - position)) < kWidestPit;
    // Once the player is on the rungs, Climb needs this passage to push upward; without it, Climb
    // turns back to the nearer end.
    passage = isGoalInPit ? std::nullopt : std::optional(ladder);
    Vec3 direction = Flat((isGoalInPit ? goal : ladder.entrance) - position);
    // Within 0.3 sideways of the entrance it stops aiming at that point and pushes straight into
    // the ladder.
    if (!isGoalInPit && std::abs(direction.x) < kGapOfFooting / 2) direction = ladder.push;

    // A block in the way is mined, which takes standing still. At the rungs nothing is in the way: a way down the
    // ladder ended there, and the ladder is only taken by walking onto it, so it steps back first.
    if (IsJammed()) {
        const bool isAtRungs = Length(Flat(ladder.stairs->Object().Position() - position)) < kGapOfFooting;
        if (!isGoalInPit && isAtRungs) {
            stepBackUntil = Time::Now() + kStepBackTime;
        } else {
            pauseUntil = Time::Now() + kTimeToMineThrough;
        }
    }
    if (!isGoalInPit && Time::Now() < stepBackUntil) direction = -ladder.push;
    const bool hasArrived = isGoalInPit && Length(direction) < kGapAtEntrance;
    hasArrived || Time::Now() < pauseUntil ? hands.Rest() : hands.Steer(direction);
    // Waiting for a block to be mined still counts as under way.
    return !hasArrived;
}

void Walker::Climb(Hands& hands) const {
    const Ref<Stairs> stairs = player->Stairs();
    if (passage && passage->stairs == stairs) return hands.Steer(passage->push);
    // It was only brushed in passing: back to the nearer end.
    const bool isNearBottom = stairs->GetStairInfoResult(player->Object().Position()).MovementDirection == kUp;
    hands.Steer(isNearBottom ? -kForward : kForward);
}

bool Walker::IsJammed() {
    constexpr float kJamSeconds = 0.6f;
    const bool isPushing = player->HasInput() && Length(Flat(player->Velocity())) < player->CurrentSpeed() / 5;
    // At a speed of 5, moving slower than 1 counts. The frame time is added here, so this must be
    // called no more than once a frame.
    jammedTime = isPushing ? jammedTime + Time::Delta() : 0;
    return jammedTime > kJamSeconds && std::exchange(jammedTime, 0.0f);
}

Vec3 Walker::Unjam(Vec3 direction) {
    constexpr float kSidestepSeconds = 0.35f;
    if (IsJammed()) {
        sidestepUntil = Time::Now() + kSidestepSeconds;
        // The side changes with each jam: first -75 degrees, then 75, so a sidestep that did not
        // help is followed by one the other way.
        sidestepAngle = -sidestepAngle;
    }
    return Time::Now() < sidestepUntil ? AngleAxis(sidestepAngle, kUp) * direction : direction;
}

}  // namespace playtest

/*
 * Steers a farm bot while it gathers one kind of thing. Update acts on the current stage: walking
 * to a zone or block, collecting drops, or leaving the bot to a PitVisit. The mining event arrives
 * outside Update and starts the collecting stage once enough strikes have succeeded; the other two
 * stages fall back to walking when they are done. All walking goes through the shared wayfinder,
 * which is told the goal again and again as the bot moves.
 */
#include "characters/bots/collecting_resources_ai_step.h"

#include <limits>

#include "characters/bots/farmer_wayfinder.h"
#include "characters/movement/path_follower.h"
#include "world/drops/drop_item_controller.h"
#include "world/landscape/landscape_zone.h"
#include "world/mining/blocks/vertical_mining_zone_solid.h"
#include "world/mining/mining_controller.h"
#include "world/mining/mining_unit.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace game {
namespace {

/// Near its target the bot chooses anew after the short time, and anywhere else after the long one.
constexpr float kTargetReach = 2;
constexpr float kShortTargetTime = 1;
constexpr float kLongTargetTime = 11;
/// A first choice is made from a random spot nearby, so that the bots of a farm spread out.
constexpr float kFirstChoiceSpread = 10;
constexpr float kStandOff = 1;
/// A farther zone wins only when its rating is better by this much.
constexpr float kRatingMargin = 0.3f;

// Squared, like the next one, to compare without a root: 16 there means 4 units.
constexpr float kSqrPitEntryReach = 1;
constexpr float kSqrDistanceToPick = 16;
constexpr float kPickingTime = 6;

// Stops one unit short of the block on the side the bot comes from: for a block at x = 10 and a
// start at x = 4, the result is x = 9.
Vec3 ApproachPoint(Vec3 block, Vec3 from) {
    return block + Normalized(from - block) * kStandOff;
}

}  // namespace

CollectingResourcesAIStep::CollectingResourcesAIStep(const Farmer& farmer, const ThingConfig* targetThing)
    : BaseFarmerAIStep(farmer), targetThing(targetThing), dropItemController(FindComponent<DropItemController>()) {
    farmer.object.GetComponent<MiningUnit>()->OnMine.Subscribe(this, &CollectingResourcesAIStep::OnMine);
}

// A bot in a pit has to climb out first, even with a full backpack; PitVisit ends only at the
// entry.
bool CollectingResourcesAIStep::AbleExit() const {
    return activeLogicStage != LogicStage::WorkWithVerticalSpawner && farmer.backPack.IsFull();
}

void CollectingResourcesAIStep::Enter() {
    activeLogicStage = LogicStage::GoingToZone;
    // The search is made once and its result kept; only an empty one is repeated at the next
    // Enter. Zones that cannot be mined for now are left out later, by MinableZones.
    if (!miningZones.empty()) return;
    miningZones = FindComponent<MiningController>()->FindAll(targetThing, farmer.object.Position(), true);
}

void CollectingResourcesAIStep::Update() {
    switch (activeLogicStage) {
        case LogicStage::GoingToZone: return UpdateMovement();
        case LogicStage::PickingItems: return GoToClosestItem();
        case LogicStage::WorkWithVerticalSpawner:
            if (!pitVisit->Update()) activeLogicStage = LogicStage::GoingToZone;
    }
}

// The nearest minable zone decides what to do. Every branch but the last clears the target, so the
// next choice among blocks counts as a first one and is spread out again.
void CollectingResourcesAIStep::UpdateMovement() {
    const std::vector<Ref<IMiningZone>> zones = MinableZones();
    if (zones.empty()) {
        currentTargetPosition.reset();
        farmer.wayfinder.GoToFarm(farmer.index);
    } else if (IsElsewhere(*zones.front())) {
        currentTargetPosition.reset();
        farmer.wayfinder.GoToZone(LandscapeZoneOf(zones.front()->ZoneObject()));
    } else if (const auto pit = zones.front().As<VerticalMiningZoneSolid>()) {
        GoToPit(*pit);
    } else if (NeedsNewTarget()) {
        ChooseTarget(zones);
    }
}

std::vector<Ref<IMiningZone>> CollectingResourcesAIStep::MinableZones() const {
    // Filters a copy, so a zone that is exhausted now is considered again as soon as it can be
    // mined.
    std::vector<Ref<IMiningZone>> zones = miningZones;
    std::erase_if(zones, [](const Ref<IMiningZone>& zone) { return !zone || !zone->CanMine(); });
    std::ranges::stable_sort(zones, {}, [this](const Ref<IMiningZone>& zone) {
        return SqrLength(zone->ZoneObject().Position() - farmer.object.Position());
    });
    return zones;
}

bool CollectingResourcesAIStep::IsElsewhere(const IMiningZone& zone) const {
    return LandscapeZoneOf(zone.ZoneObject()) != farmer.wayfinder.CurrentZone();
}

void CollectingResourcesAIStep::GoToPit(VerticalMiningZoneSolid& pit) {
    currentTargetPosition.reset();
    // Building a visit searches for the pit's entry, so the visit is kept for as long as the pit
    // stays the same.
    if (!pitVisit || !pitVisit->IsOf(pit)) pitVisit.emplace(farmer, pit);
    farmer.wayfinder.GoTo(pitVisit->EntryPoint());
    if (SqrLength(pitVisit->EntryPoint() - farmer.object.Position()) >= kSqrPitEntryReach) return;
    pitVisit->Begin();
    activeLogicStage = LogicStage::WorkWithVerticalSpawner;
}

// For a target chosen at 20, a bot within 2 units chooses again after 21, and one that is still on
// its way, or held up, after 31.
bool CollectingResourcesAIStep::NeedsNewTarget() const {
    if (!currentTargetPosition) return true;
    const bool isThere = Distance(*currentTargetPosition, farmer.object.Position()) < kTargetReach;
    return Time::Now() - targetChoiceTime > (isThere ? kShortTargetTime : kLongTargetTime);
}

// Goes through the zones from the nearest on. The first one with a block in the bot's landscape
// zone supplies a target even if it gets no rating. After that a lower rating wins only by more
// than the margin: against a best of 0.5, a rating of 0.3 loses and 0.1 wins. This keeps the bot
// from crossing the farm for a trifle.
void CollectingResourcesAIStep::ChooseTarget(const std::vector<Ref<IMiningZone>>& zones) {
    targetChoiceTime = Time::Now();
    Vec3 reference = farmer.object.Position();
    if (!currentTargetPosition) reference += RandomOffset(kFirstChoiceSpread);

    currentTargetPosition.reset();
    const bool compares = zones.size() > 1 && farmer.wayfinder.CurrentZone();
    float bestRating = std::numeric_limits<float>::max();
    for (const Ref<IMiningZone>& zone : zones) {
        const NearestBlock block = zone->GetNearest(reference, kAnyDistance);
        if (!block.Successes || IsElsewhere(*zone)) continue;
        const Vec3 approach = ApproachPoint(block.BlockPosition, reference);
        if (!currentTargetPosition) currentTargetPosition = approach;
        if (!compares) break;
        const std::optional<float> rating = SqrShortfall(farmer.object.Position(), approach);
        if (rating && *rating + kRatingMargin < bestRating) {
            bestRating = *rating;
            currentTargetPosition = approach;
        }
    }
    currentTargetPosition ? farmer.wayfinder.GoTo(*currentTargetPosition) : farmer.wayfinder.GoToFarm(farmer.index);
}

void CollectingResourcesAIStep::OnMine(const MiningResult& result) {
    if (!result.Successes || activeLogicStage == LogicStage::WorkWithVerticalSpawner) return;
    // The free slots are read at each strike, so things picked up on the way lower the limit. With
    // 5 free, the fifth success starts the picking; with none, the first does.
    if (++minedCount < farmer.backPack.FreeSlotsCount()) return;

    minedCount = 0;
    // The list is fixed at this moment: what falls later waits for the next round.
    itemsToPick = dropItemController->GetActiveThings();
    std::erase_if(itemsToPick, [this](const ThingPtr& thing) {
        const bool isNear = SqrLength(thing->Position() - farmer.object.Position()) < kSqrDistanceToPick;
        return thing->Config() != targetThing || !isNear;
    });
    timeToExitPickingItems = Time::Now() + kPickingTime;
    activeLogicStage = LogicStage::PickingItems;
}

void CollectingResourcesAIStep::GoToClosestItem() {
    // Gives up on things that the bot cannot get to, which would otherwise hold it in this stage.
    if (Time::Now() > timeToExitPickingItems) itemsToPick.clear();
    std::erase_if(itemsToPick, [this](const ThingPtr& thing) { return !dropItemController->ContainsThing(*thing); });
    if (itemsToPick.empty()) {
        activeLogicStage = LogicStage::GoingToZone;
        return;
    }
    currentTargetPosition.reset();
    const auto closest = std::ranges::min_element(itemsToPick, {}, [this](const ThingPtr& thing) {
        return SqrLength(thing->Position() - farmer.object.Position());
    });
    farmer.wayfinder.GoTo((*closest)->Position());
}

}  // namespace game

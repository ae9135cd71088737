/*
 * Implements mining of objects that wear out, singly and as a group. A single object passes
 * strikes and removals through Wear, which lowers its durability and then raises OnChange. The
 * group listens to that event on its members, and when one is used up it lowers its count,
 * destroys the member and raises its own event. Strikes and searches on the group go to the
 * closest member that can still be mined.
 */
#include "world/mining/mining_object.h"

#include "world/buildings/building.h"
#include "world/drops/drop_item_controller.h"
#include "world/durability/durability.h"
#include "world/mining/mining_unit.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(MiningObject);
REGISTER_TYPE(CompoziteMiningObject);

void MiningObject::Describe(Schema<MiningObject>& schema) {
    schema.Field("thingToSpawn", &MiningObject::thingToSpawn).Required();
    schema.Field("dropRadius", &MiningObject::dropRadius);
    schema.Field("DependentBuildings", &MiningObject::dependentBuildings);
}

void MiningObject::Validate() const {
    if (!GetComponent<game::Durability>()) throw ContentError("a MiningObject needs a Durability on its object");
}

void MiningObject::OnCreate() {
    availableThings.insert(thingToSpawn);
    durability = GetComponent<game::Durability>();
    dropItemController = FindComponent<DropItemController>();
}

int MiningObject::Durability() const {
    return durability ? durability->CurrentDurability() : 0;
}

bool MiningObject::CanMine() const {
    return !durability || Durability() > 0;
}

NearestBlock MiningObject::GetNearest(Vec3 forPos, float maxDistance) const {
    const Vec3 position = Object().Position();
    if (Durability() <= 0 || Distance(position, forPos) > maxDistance) return {};
    return {true, position, thingToSpawn};
}

MiningResult MiningObject::Mine(MiningUnit& forUnit, int multiplier, float miningRange) {
    // GetNearest doubles as the check of range and durability, so a miss drops nothing and costs
    // no wear.
    const NearestBlock block = GetNearest(forUnit.Object().Position(), miningRange);
    if (!block.Successes) return {};
    // The multiplier changes the drops and not the wear: with 3, three items fall for one point of
    // durability.
    for (int i = 0; i < multiplier; ++i) dropItemController->Scatter(*thingToSpawn, block.BlockPosition, dropRadius);
    // Comes after the drops, because a listener may destroy this object once its durability is
    // gone.
    Wear(1);
    return {true, multiplier, block.BlockPosition, thingToSpawn};
}

int MiningObject::RemoveCount(MiningUnit&, const ThingConfig* thingConfig, int maxCount) {
    if (thingConfig != thingToSpawn) return 0;
    // Each item costs one point, so durability 3 and a request for 5 give 3. The outer max turns a
    // negative request into 0 rather than a repair.
    const int count = std::max(std::min(maxCount, Durability()), 0);
    Wear(count);
    return count;
}

void MiningObject::Wear(int points) {
    // Set before the event, since listeners call CanMine to learn whether this was the last point.
    if (durability) durability->SetCurrentDurability(Durability() - points);
    OnChange.Invoke(*this);
}

void CompoziteMiningObject::Describe(Schema<CompoziteMiningObject>& schema) {
    schema.Field("DependentBuildings", &CompoziteMiningObject::dependentBuildings);
}

void CompoziteMiningObject::OnCreate() {
    innerZones = Object().GetComponentsInChildren<MiningObject>();
    activeCount = static_cast<int>(innerZones.size());
    for (const Ref<MiningObject>& member : innerZones) {
        member->OnChange.Subscribe(this, &CompoziteMiningObject::OnChangeZone);
        // Reads the member's configured item and not its AvailableThings, which the member fills
        // in its own OnCreate.
        availableThings.insert(member->ThingToSpawn());
    }
}

void CompoziteMiningObject::OnChangeZone(IMiningZone& zone) {
    if (zone.CanMine()) return;
    // The member's object lasts until the end of the frame and could raise the event again;
    // without this it would be counted down twice.
    zone.OnChange.Unsubscribe(this);
    --activeCount;
    Destroy(zone.ZoneObject());
    // Raised after the count has dropped, so a listener that asks CanMine gets false once the last
    // member is used up.
    OnChange.Invoke(*this);
}

Ref<MiningObject> CompoziteMiningObject::GetClosestZone(Vec3 from) const {
    Ref<MiningObject> closest;
    float best = 0;
    for (const Ref<MiningObject>& member : innerZones) {
        // A used-up member leaves a null handle in the list, or a live one with no durability
        // until the frame ends. Both are passed over.
        if (!member || !member->CanMine()) continue;
        const float distance = SqrLength(member->Object().Position() - from);
        // On equal distances the earlier member stays.
        if (closest && distance >= best) continue;
        closest = member;
        best = distance;
    }
    return closest;
}

MiningResult CompoziteMiningObject::Mine(MiningUnit& forUnit, int multiplier, float miningRange) {
    const auto member = GetClosestZone(forUnit.Object().Position());
    return member ? member->Mine(forUnit, multiplier, miningRange) : MiningResult();
}

NearestBlock CompoziteMiningObject::GetNearest(Vec3 forPos, float maxDistance) const {
    const auto member = GetClosestZone(forPos);
    // Asking one member is enough: if the closest is out of reach, so are the others.
    return member ? member->GetNearest(forPos, maxDistance) : NearestBlock();
}

int CompoziteMiningObject::RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) {
    int taken = 0;
    for (const Ref<MiningObject>& member : innerZones) {
        if (taken >= maxCount) break;
        // Members are drained in list order: a request for 5 from members with 2 and 4 points of
        // the same item takes 2, then 3. Using one up destroys its object through OnChangeZone but
        // leaves innerZones untouched, so the loop stays valid.
        if (member && member->CanMine()) taken += member->RemoveCount(forUnit, thingConfig, maxCount - taken);
    }
    OnChange.Invoke(*this);
    return taken;
}

}  // namespace game

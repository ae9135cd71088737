/*
 * Keeps a set number of zones alive on spawn points and acts as one zone in front of them. A
 * change in a child zone arrives at OnChangeZone, where CheckZones drops spent zones and spawns
 * replacements before the spawner's own event is raised. Searches, strikes and removals are passed
 * on to the children through LiveZones.
 */
#include "world/mining/mining_zone_spawner.h"

#include "characters/upgrades/user_unit.h"
#include "foundation/utilities/random_helper.h"
#include "world/buildings/building.h"
#include "world/mining/mining_controller.h"
#include "world/mining/spawn_zone.h"
#include "world/mining/zone_trigger.h"

namespace game {

REGISTER_TYPE(MiningZoneSpawner);

void MiningZoneSpawner::Describe(Schema<MiningZoneSpawner>& schema) {
    schema.Field("count", &MiningZoneSpawner::count);
    schema.Field("zoneTemplates", &MiningZoneSpawner::zoneTemplates);
    schema.Field("dependentBuildings", &MiningZoneSpawner::dependentBuildings);
    schema.Field("userSpawnLockRadius", &MiningZoneSpawner::userSpawnLockRadius);
}

void MiningZoneSpawner::OnCreate() {
    if (const auto area = GetComponent<ISpawnZone>()) currentPositionsMap = area->GetSpawnPoints();
    // One zone per point at most, on which ChoosePoint relies. Without a spawn zone there are no
    // points, so the count becomes 0 and nothing is spawned.
    count = std::clamp(count, 0, static_cast<int>(currentPositionsMap.size()));
    // Looked up before CheckZones, because the choice of a point measures the distance to the
    // user.
    userUnit = FindComponent<UserUnit>();
    CheckZones();
    for (const Ref<IMiningZone>& zone : LiveZones()) {
        for (const ThingConfig* thing : zone->AvailableThings()) availableThings.insert(thing);
    }
    if (const auto registry = FindComponent<MiningController>()) registry->AddZone(*this);
    ZoneTrigger::Fit(Object(), ZoneTrigger::Around(Object(), currentPositionsMap));
}

void MiningZoneSpawner::CheckZones() {
    std::erase_if(currentZones, [this](const SpawnedZone& entry) {
        // An entry also goes when its zone was destroyed elsewhere; dropping it frees its point.
        if (entry.zone && entry.zone->CanMine()) return false;
        if (entry.zone) {
            // The zone's object lasts until the end of the frame, and an event from it in that
            // time must not come back here.
            entry.zone->OnChange.Unsubscribe(this);
            Destroy(entry.zone->ZoneObject());
        }
        return true;
    });
    while (std::ssize(currentZones) < count) {
        // A failed spawn adds no entry, so going on would loop forever. The next change tries
        // again.
        if (!SpawnNewOne()) return;
    }
}

void MiningZoneSpawner::OnChangeZone() {
    CheckZones();
    OnChange.Invoke(*this);
}

// There are never more zones than points, so one is always free.
int MiningZoneSpawner::ChoosePoint() const {
    const int pointCount = static_cast<int>(currentPositionsMap.size());
    // Visits the points once from a random start, wrapping around: with 4 points and a start of 2
    // the order is 2, 3, 0, 1.
    const int start = Random().Range(0, pointCount);
    int chosen = start;
    for (int step = 0; step < pointCount; ++step) {
        const int index = (start + step) % pointCount;
        if (std::ranges::count(currentZones, index, &SpawnedZone::positionIndex) > 0) continue;
        // Remembered before the distance test. If every free point is too close to the user, the
        // last one visited is used, so the number of zones wins over the lock radius.
        chosen = index;
        if (!userUnit || Distance(currentPositionsMap[index], userUnit->Object().Position()) >= userSpawnLockRadius)
            break;
    }
    return chosen;
}

bool MiningZoneSpawner::SpawnNewOne() {
    if (zoneTemplates.empty()) {
        Log::Error("The zone spawner {} has no templates", Object().Name());
        return false;
    }
    const int index = ChoosePoint();
    // The spawn points are in world space, while a child is placed in its parent's space. The
    // inverse rotation below cancels the spawner's, so the zone stands unturned in the world.
    const Vec3 place = Object().InverseTransformPoint(currentPositionsMap[index]);
    const Template* original = RandomHelper::GetRandom(zoneTemplates);
    const Ref<SceneObject> made = Instantiate(original, place, Inverse(Object().Rotation()), Object());
    const Ref<IMiningZone> zone = made ? made->GetComponent<IMiningZone>() : nullptr;
    if (!zone) {
        Log::Error("A template of the zone spawner {} is no mining zone", Object().Name());
        // The instance has not been listed yet, so nothing else would remove it.
        Destroy(made);
        return false;
    }
    currentZones.push_back({zone, index});
    zone->OnChange.Subscribe(this, &MiningZoneSpawner::OnChangeZone);
    return true;
}

// A copy, since a strike may replace zones.
std::vector<Ref<IMiningZone>> MiningZoneSpawner::LiveZones() const {
    std::vector<Ref<IMiningZone>> zones;
    for (const SpawnedZone& entry : currentZones) {
        if (entry.zone) zones.push_back(entry.zone);
    }
    return zones;
}

NearestBlock MiningZoneSpawner::GetNearest(Vec3 forPos, float maxDistance) const {
    const auto distanceTo = [&](const NearestBlock& block) { return SqrLength(block.BlockPosition - forPos); };
    NearestBlock nearest;
    for (const Ref<IMiningZone>& zone : LiveZones()) {
        const NearestBlock block = zone->GetNearest(forPos, maxDistance);
        // On equal distances the block of the earlier zone stays.
        if (block.Successes && (!nearest.Successes || distanceTo(block) < distanceTo(nearest))) nearest = block;
    }
    return nearest;
}

MiningResult MiningZoneSpawner::Mine(MiningUnit& forUnit, int multiplier, float miningRange) {
    for (const Ref<IMiningZone>& zone : LiveZones()) {
        // Stops at the first success, so one call strikes at most one zone. The spawner's own
        // event is raised by OnChangeZone when that zone reports its change.
        if (const MiningResult result = zone->Mine(forUnit, multiplier, miningRange); result.Successes) return result;
    }
    return {};
}

int MiningZoneSpawner::RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) {
    int taken = 0;
    for (const Ref<IMiningZone>& zone : LiveZones()) {
        if (taken >= maxCount) break;
        // Asks for the remainder: after 2 of 5 the next zone is asked for 3. A zone that is
        // emptied may be replaced during the loop, but the replacement is not in the copied list
        // and is not drawn on in this call.
        taken += zone->RemoveCount(forUnit, thingConfig, maxCount - taken);
    }
    return taken;
}

}  // namespace game

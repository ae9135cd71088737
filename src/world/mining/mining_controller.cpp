/*
 * Keeps the zones in order of registration and answers searches on a filtered copy of that list.
 * FindClosest and FindAll both start from AllZones, so neither returns a zone that was already
 * gone when the search began.
 */
#include "world/mining/mining_controller.h"

namespace game {

REGISTER_TYPE(MiningController);

void MiningController::AddZone(IMiningZone& newZone) {
    allZones.emplace_back(newZone);
}

std::vector<Ref<IMiningZone>> MiningController::AllZones() const {
    std::vector<Ref<IMiningZone>> zones = allZones;
    // Handles to destroyed zones test false. They are dropped from the copy alone, so the register
    // keeps its dead entries.
    std::erase_if(zones, [](const Ref<IMiningZone>& zone) { return !zone; });
    return zones;
}

Ref<IMiningZone> MiningController::FindClosest(const ThingConfig* targetThing, Vec3 targetPosition) const {
    const std::vector<Ref<IMiningZone>> zones = FindAll(targetThing, targetPosition, true);
    return zones.empty() ? nullptr : zones.front();
}

std::vector<Ref<IMiningZone>> MiningController::FindAll(const ThingConfig* targetThing, Vec3 targetPosition,
                                                        bool sortByDistance) const {
    std::vector<Ref<IMiningZone>> zones = AllZones();
    std::erase_if(zones, [&](const Ref<IMiningZone>& zone) {
        return targetThing ? !zone->AvailableThings().contains(targetThing) : zone->AvailableThings().empty();
    });
    if (sortByDistance) {
        // Squared distance gives the same order without a root, and the stable sort leaves equally
        // distant zones in order of registration.
        std::ranges::stable_sort(zones, {}, [&](const Ref<IMiningZone>& zone) {
            return SqrLength(zone->ZoneObject().Position() - targetPosition);
        });
    }
    return zones;
}

}  // namespace game

/*
 * Chooses which object stands for a target that may lie in another landscape zone than the player:
 * the target itself, or something at a teleport. Buildings and the player's zone holder are looked
 * up once, in the constructor, so a searcher does not notice buildings added later, but zones are
 * read afresh on each call. No distances are compared; the first match in list order wins.
 */
#include "world/landscape/landscape_zones_anchor_searcher.h"

#include "characters/upgrades/user_unit.h"
#include "world/buildings/building.h"
#include "world/landscape/teleport.h"
#include "world/mining/mining_zone.h"

namespace game {

LandscapeZonesAnchorSearcher::LandscapeZonesAnchorSearcher() : buildings(FindComponents<Building>()) {
    if (const auto player = FindComponent<UserUnit>()) playerLandscapeZone = player->GetComponent<IInLandscapeZone>();
}

Ref<SceneObject> LandscapeZonesAnchorSearcher::GetClosestTransformToPlayer(
    Ref<SceneObject> estimatedTransform, const LandscapeZoneConfig* estimatedLandscape) const {
    // A null zone is the area without a configuration. For it, the first teleport in the player's
    // zone is taken, with no check of where it leads.
    if (!estimatedLandscape) return GetClosestTransformForUnitOnEmptyLandscape(estimatedTransform, playerLandscapeZone);
    const LandscapeZoneConfig* here = playerLandscapeZone ? playerLandscapeZone->CurrentLandscapeZone() : nullptr;
    if (here == estimatedLandscape) return estimatedTransform;

    // Considers a single jump only. With the player in A and the target in B, it needs a building
    // in A whose teleport leads to a building in B, and returns the `InTransform()` of the one in
    // B. Without such a pair the target itself is returned.
    for (const Ref<Building>& building : buildings) {
        if (!building->Teleport() || LandscapeZoneOf(building->Object()) != here) continue;
        const Ref<Building> partner = FindBuildingOf(building->Teleport()->TeleportTo(), buildings);
        if (partner && LandscapeZoneOf(partner->Object()) == estimatedLandscape)
            return partner->Teleport()->InTransform();
    }
    return estimatedTransform;
}

Ref<SceneObject> LandscapeZonesAnchorSearcher::GetClosestTransformForUnitOnEmptyLandscape(
    Ref<SceneObject> estimatedTransform, Ref<IInLandscapeZone> unitZone) const {
    const LandscapeZoneConfig* here = unitZone ? unitZone->CurrentLandscapeZone() : nullptr;
    // The unit is in the area without a configuration as well, so no teleport is needed.
    if (!here) return estimatedTransform;
    for (const Ref<Building>& building : buildings) {
        if (building->Teleport() && LandscapeZoneOf(building->Object()) == here) return building->Teleport()->Object();
    }
    return estimatedTransform;
}

Ref<SceneObject> LandscapeZonesAnchorSearcher::GetClosestMineZoneTransform(const IMiningZone& closestMine) const {
    // A null result means there is no teleport to offer: the player has no zone holder, the mine
    // is in the same zone, or no dependent building has a teleport.
    if (!playerLandscapeZone) return nullptr;
    const Ref<IInLandscapeZone> mineZone = closestMine.ZoneObject().GetComponent<IInLandscapeZone>();
    // Null is passed as the estimate so that the fallback there is null too, in keeping with the
    // other returns here.
    if (!mineZone) return GetClosestTransformForUnitOnEmptyLandscape(nullptr, playerLandscapeZone);
    if (mineZone->CurrentLandscapeZone() == playerLandscapeZone->CurrentLandscapeZone()) return nullptr;
    for (const Ref<Building>& building : closestMine.DependentBuildings()) {
        if (building && building->Teleport()) return building->Teleport()->InTransform();
    }
    return nullptr;
}

}  // namespace game

#pragma once

#include "world/landscape/landscape_zone.h"

namespace game {

class Building;
class IMiningZone;

/// Turns a target in another zone than the player's into the teleport that leads toward it.
class LandscapeZonesAnchorSearcher {
public:
    /// Takes the scene's buildings and player as they are now.
    LandscapeZonesAnchorSearcher();

    Ref<IInLandscapeZone> PlayerLandscapeZone() const { return playerLandscapeZone; }

    /// The target itself, unless one hop through a teleport reaches its zone.
    Ref<SceneObject> GetClosestTransformToPlayer(Ref<SceneObject> estimatedTransform,
                                                 const LandscapeZoneConfig* estimatedLandscape) const;
    /// For a target outside all zones: the teleport out of the unit's zone, when it is in one that has any.
    Ref<SceneObject> GetClosestTransformForUnitOnEmptyLandscape(Ref<SceneObject> estimatedTransform,
                                                                Ref<IInLandscapeZone> unitZone) const;
    /// The teleport that leads toward the mine; empty when none is needed or known.
    Ref<SceneObject> GetClosestMineZoneTransform(const IMiningZone& closestMine) const;

private:
    Ref<IInLandscapeZone> playerLandscapeZone;
    std::vector<Ref<Building>> buildings;
};

}  // namespace game

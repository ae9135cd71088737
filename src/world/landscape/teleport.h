#pragma once

#include "world/landscape/landscape_zone.h"

namespace game {

class Building;
class EnvironmentConfig;
class SoundEventConfig;

/// One of a pair of gates. A unit that may teleport and steps into it comes out at the other.
class Teleport : public Component {
public:
    static void Describe(Schema<Teleport>& schema);

    Ref<Teleport> TeleportTo() const { return teleportTo; }
    /// The partner's object: where one steps in to come out here.
    Ref<SceneObject> InTransform() const;
    Ref<SceneObject> OutTransform() const { return myOutPosition; }

    /// Brings the unit to this teleport: the player behind a fade and with a change of scenery, anybody else at once.
    void Teleportation(SceneObject& unit);

private:
    void OnTriggerEnter(Collider& other) override;

    Vec3 ArrivalPoint() const;
    void Receive(SceneObject& unit) const;
    Routine Welcome(Ref<SceneObject> player) const;

    Ref<Teleport> teleportTo;
    Ref<SceneObject> myOutPosition;
    const Template* teleportFxPref = nullptr;
    const SoundEventConfig* TeleportSoundConfig = nullptr;
    const LandscapeZoneConfig* onExitLandscapeZone = nullptr;  ///< The zone that it stands in.
    const EnvironmentConfig* environmentConfig = nullptr;      ///< The look of that zone.
};

/// The first of the buildings that holds the teleport.
Ref<Building> FindBuildingOf(Ref<Teleport> teleport, const std::vector<Ref<Building>>& buildings);

}  // namespace game

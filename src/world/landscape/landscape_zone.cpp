/*
 * Tells which area an object is in, and notifies subscribers when an area is assigned.
 */
#include "world/landscape/landscape_zone.h"

namespace game {

REGISTER_TYPE(LandscapeZoneConfig);
REGISTER_TYPE(InLandscapeZoneCharacter);
REGISTER_TYPE(InLandscapeZoneBuilding);

const LandscapeZoneConfig* LandscapeZoneOf(const SceneObject& object) {
    const Ref<IInLandscapeZone> member = object.GetComponent<IInLandscapeZone>();
    // Null also comes back for a member whose zone is null, so callers cannot tell the two cases
    // apart.
    return member ? member->CurrentLandscapeZone() : nullptr;
}

void LandscapeZoneObjectBase::Describe(Schema<LandscapeZoneObjectBase>& schema) {
    schema.Field("landscapeZoneConfig", &LandscapeZoneObjectBase::landscapeZoneConfig);
}

void LandscapeZoneObjectBase::SetCurrentLandscapeZone(const LandscapeZoneConfig* zone) {
    // Stored before the event, so handlers that ask `CurrentLandscapeZone()` get the new zone.
    landscapeZoneConfig = zone;
    OnLandscapeZoneChanged.Invoke(zone);
}

}  // namespace game

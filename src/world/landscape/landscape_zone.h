#pragma once

#include "foundation/prelude.h"

namespace game {

/// Its identity names one area of a level. The area that a level starts in usually has none.
class LandscapeZoneConfig : public Asset {};

/// Something that knows which area it is in.
class IInLandscapeZone {
public:
    virtual const LandscapeZoneConfig* CurrentLandscapeZone() const = 0;

    Event<const LandscapeZoneConfig*> OnLandscapeZoneChanged;  ///< With the new zone.

protected:
    ~IInLandscapeZone() = default;
};

/// The zone of the object's own `IInLandscapeZone`; null when it has none.
const LandscapeZoneConfig* LandscapeZoneOf(const SceneObject& object);

class LandscapeZoneObjectBase : public Component, public IInLandscapeZone {
public:
    static void Describe(Schema<LandscapeZoneObjectBase>& schema);

    const LandscapeZoneConfig* CurrentLandscapeZone() const override { return landscapeZoneConfig; }
    /// Raises the event even for the same zone.
    void SetCurrentLandscapeZone(const LandscapeZoneConfig* zone);

private:
    const LandscapeZoneConfig* landscapeZoneConfig = nullptr;
};

/// Stairs and teleports change its zone as it passes them.
class InLandscapeZoneCharacter : public LandscapeZoneObjectBase {};

/// For buildings and mining zones.
class InLandscapeZoneBuilding : public LandscapeZoneObjectBase {};

}  // namespace game

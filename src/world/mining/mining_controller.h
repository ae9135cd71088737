#pragma once

#include "world/mining/mining_zone.h"

namespace game {

/// The level's register of mining zones. In its searches a null item means any.
class MiningController : public Component {
public:
    void AddZone(IMiningZone& newZone);
    /// In order of registration.
    std::vector<Ref<IMiningZone>> AllZones() const;

    /// The zone of that item whose object is nearest, mined out or not.
    Ref<IMiningZone> FindClosest(const ThingConfig* targetThing, Vec3 targetPosition) const;
    std::vector<Ref<IMiningZone>> FindAll(const ThingConfig* targetThing, Vec3 targetPosition,
                                          bool sortByDistance) const;

private:
    std::vector<Ref<IMiningZone>> allZones;
};

}  // namespace game

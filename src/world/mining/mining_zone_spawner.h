#pragma once

#include "world/mining/mining_zone.h"

namespace game {

class UserUnit;

/// Keeps a number of small zones alive on the points of its object's spawn zone, and stands for all of them.
class MiningZoneSpawner : public Component, public IMiningZone {
public:
    static void Describe(Schema<MiningZoneSpawner>& schema);

    /// Replaces the zones that are used up.
    void CheckZones();

    bool CanMine() const override { return !currentZones.empty(); }
    MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) override;
    NearestBlock GetNearest(Vec3 forPos, float maxDistance) const override;
    int RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) override;

private:
    struct SpawnedZone {
        Ref<IMiningZone> zone;
        int positionIndex = 0;
    };

    void OnCreate() override;
    void OnChangeZone();

    std::vector<Ref<IMiningZone>> LiveZones() const;
    int ChoosePoint() const;
    bool SpawnNewOne();

    int count = 3;
    std::vector<const Template*> zoneTemplates;
    float userSpawnLockRadius = 5;  ///< A new zone keeps this far from the player where it can.

    std::vector<SpawnedZone> currentZones;
    std::vector<Vec3> currentPositionsMap;
    Ref<UserUnit> userUnit;
};

}  // namespace game

#pragma once

#include "world/mining/mining_zone.h"

namespace game {

class DropItemController;
class Durability;

/// A single thing to mine, such as a tree: each strike costs a point of its object's `Durability` and drops its item.
class MiningObject : public Component, public IMiningZone {
public:
    static void Describe(Schema<MiningObject>& schema);

    const ThingConfig* ThingToSpawn() const { return thingToSpawn; }
    int Durability() const;

    bool CanMine() const override;
    MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) override;
    NearestBlock GetNearest(Vec3 forPos, float maxDistance) const override;
    int RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) override;

private:
    void Validate() const override;
    void OnCreate() override;
    void Wear(int points);

    const ThingConfig* thingToSpawn = nullptr;
    float dropRadius = 2;

    Ref<game::Durability> durability;
    Ref<DropItemController> dropItemController;
};

/// The mining objects on and below its object, as one zone. It destroys each when it is used up.
class CompoziteMiningObject : public Component, public IMiningZone {
public:
    static void Describe(Schema<CompoziteMiningObject>& schema);

    /// The nearest member that can be mined.
    Ref<MiningObject> GetClosestZone(Vec3 from) const;

    bool CanMine() const override { return activeCount > 0; }
    MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) override;
    NearestBlock GetNearest(Vec3 forPos, float maxDistance) const override;
    int RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) override;

private:
    void OnCreate() override;
    void OnChangeZone(IMiningZone& zone);

    std::vector<Ref<MiningObject>> innerZones;
    int activeCount = 0;
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"
#include "world/buildings/dependent_buildings.h"
#include "world/things/thing_fwd.h"

namespace game {

class MiningUnit;

/// What a strike did; as made, nothing.
struct MiningResult {
    bool Successes = false;
    int SpawnedCount = 0;
    Vec3 BlockPosition;
    const game::ThingConfig* ThingConfig = nullptr;
};

/// The block that a strike would hit; as made, none.
struct NearestBlock {
    bool Successes = false;
    Vec3 BlockPosition;
    const game::ThingConfig* ThingConfig = nullptr;
};

/// As the reach of a search for blocks.
inline constexpr float kAnyDistance = 1e6f;

/// A component that can be mined. Miners meet it through a trigger volume on its object.
class IMiningZone : public IDependentBuildings {
public:
    SceneObject& ZoneObject() const;
    /// Whether its object goes at the end of this frame; after that, handles to it test false.
    bool IsDestroyed() const { return ZoneObject().IsDoomed(); }
    const ThingSet& AvailableThings() const { return availableThings; }
    bool IsEmpty() const { return !CanMine(); }

    virtual bool CanMine() const = 0;
    /// Strikes one block within range of the unit, and drops `multiplier` items of its kind.
    virtual MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) = 0;
    virtual NearestBlock GetNearest(Vec3 forPos, float maxDistance) const = 0;
    /// Takes up to `maxCount` of the item away without dropping anything, and says how many.
    virtual int RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) = 0;

    Event<IMiningZone&> OnChange;  ///< After every strike, removal or refill.

protected:
    virtual ~IMiningZone() = default;

    ThingSet availableThings;
};

}  // namespace game

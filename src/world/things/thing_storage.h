#pragma once

#include "world/things/carrier_routines.h"
#include "world/things/thing_fwd.h"

namespace game {

class ThingsPositionManager;

/// A stockpile of one item: one area empties backpacks into it, another fills them from it. It is not saved.
class ThingStorage : public Component {
public:
    static void Describe(Schema<ThingStorage>& schema);

    int Count() const { return static_cast<int>(things.size()); }

private:
    void OnCreate() override;

    Routine TakeFrom(Ref<BackPackController> backPack);
    Routine GiveTo(Ref<BackPackController> backPack);

    const ThingConfig* thing = nullptr;
    Ref<Collider> inTrigger;
    Ref<Collider> outTrigger;
    float defaultOffset = 0.1f;  ///< Height of one stored item.
    Ref<SceneObject> storageRoot;
    float delay = 0.1f;  ///< Game seconds between two items.

    CarrierRoutines inRoutines;
    CarrierRoutines outRoutines;
    std::vector<ThingPtr> things;
    Ref<ThingsPositionManager> positionManager;
};

}  // namespace game

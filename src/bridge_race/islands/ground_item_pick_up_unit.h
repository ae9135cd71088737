/*
 * Puts a time lock and a reach in front of a backpack. The unit is itself an IThingContainer and
 * forwards the calls to container; only CanAddThing adds a test of its own. OnCreate must have set
 * container before the forwarding methods are called, since they all go through it.
 */
#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_container.h"

namespace game {

class GroundItemController;

/// Lets a racer's backpack take the items that it walks past.
class GroundItemPickUpUnit : public Component, public IThingContainer {
public:
    static void Describe(Schema<GroundItemPickUpUnit>& schema);

    float PickUpRadius() const { return pickUpRadius; }
    // Measured in three dimensions from the unit's object; an item at exactly pickUpRadius is in
    // reach.
    bool Reaches(const Thing& thing) const;
    /// The racer's colour.
    const ThingConfig* LovelyThingConfig() const { return lovelyThingConfig; }
    /// It takes nothing until this game time has passed.
    void SetPickUpLocktime(float time) { pickUpLocktime = time; }

    using IThingContainer::CanAddThing;
    game::ThingContainerType ThingContainerType() const override { return container->ThingContainerType(); }
    bool IsEmpty() const override { return container->IsEmpty(); }
    bool IsFull() const override { return container->IsFull(); }
    bool CanAddThing(const ThingConfig* thingConfig) const override;
    // Does not look at the lock, so callers ask CanAddThing first.
    void AddThing(ThingPtr thing, bool playSound) override { container->AddThing(std::move(thing), playSound); }
    ThingPtr GetThing(const ThingConfig* thingConfig) override { return container->GetThing(thingConfig); }
    bool ContainsThing(const ThingConfig* thingConfig) const override { return container->ContainsThing(thingConfig); }
    int CountOfThings(const ThingConfig* thingConfig) const override { return container->CountOfThings(thingConfig); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float pickUpRadius = 2;

    Ref<IThingContainer> container;
    Ref<GroundItemController> groundItemController;
    const ThingConfig* lovelyThingConfig = nullptr;
    // The lowest float lies before any game time, so a new unit starts unlocked.
    float pickUpLocktime = std::numeric_limits<float>::lowest();
};

}  // namespace game

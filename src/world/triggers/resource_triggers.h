#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class BackPackController;
class Durability;

/// An endless source for the backpack that stands in it.
class SpawnTrigger : public Component {
public:
    static void Describe(Schema<SpawnTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { StopAllRoutines(); }
    Routine Spawn();

    const ThingConfig* thingToSpawn = nullptr;
    Ref<BackPackController> backPackController;  ///< Of the body that entered last.
};

/// A source that spends its object's `Durability`.
class DestroyableSpawnTrigger : public Component {
public:
    static void Describe(Schema<DestroyableSpawnTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { StopAllRoutines(); }
    Routine Spawn();
    bool CanAfford() const;

    const ThingConfig* thingToSpawn = nullptr;
    int lostDurability = 5;  ///< For each item.
    float timeDelay = 2;     ///< Game seconds between two items.
    Ref<BackPackController> backPackController;
    Ref<Durability> durability;
};

/// Takes a single item from the first backpack that brings it.
class ColoringTrigger : public Component {
public:
    static void Describe(Schema<ColoringTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    const ThingConfig* targetThing = nullptr;
    bool isNeedOne = true;
};

}  // namespace game

/*
 * Pairs an asset, which names a chest's visual and its loot, with the component that opens such a
 * chest in the scene. The asset creates the chest and hands it a pointer to itself, which the
 * chest reads when it bursts.
 */
#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class Chest;
class DropItemController;
class SoundEventConfig;
class SoundEventReceiver;
class VibrationEventConfig;

struct LootStack {
    static void Describe(Schema<LootStack>& schema);

    const game::ThingConfig* ThingConfig = nullptr;
    int ThingsCount = 0;
};

class ChestConfig : public Asset {
public:
    static void Describe(Schema<ChestConfig>& schema);

    // Gives an empty reference when no Chest could be instantiated from the visual.
    Ref<Chest> CrateOne(Vec3 position, Quat rotation) const;

    const Template* ChestVisual = nullptr;
    std::vector<LootStack> LootStacks;
};

/// Opens when the player walks into it, spills its loot and vanishes.
class Chest : public Component {
public:
    static void Describe(Schema<Chest>& schema);

    const game::ChestConfig* ChestConfig() const { return chestConfig; }
    void SetChestConfig(const game::ChestConfig* config) { chestConfig = config; }
    // Has an effect only the first time.
    void OpenChest();

    // Fires as the opening starts, before the animation and the loot.
    Event<Chest&> OnOpened;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void Burst();
    void SpawnItems() const;
    void PlayOpeningSound() const;

    float dropRadius = 2;
    Ref<SceneObject> topTransform;  ///< The lid.
    // When not set, the chest's own receiver is used, if it has one.
    Ref<SoundEventReceiver> soundsReceiver;
    const SoundEventConfig* chestOpening = nullptr;
    const VibrationEventConfig* openingVibtation = nullptr;

    const game::ChestConfig* chestConfig = nullptr;
    Ref<DropItemController> dropItemController;
    bool isOpened = false;
};

}  // namespace game

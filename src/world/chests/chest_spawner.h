#pragma once

#include "foundation/saves/savable_object_base.h"

namespace game {

class Chest;
class ChestConfig;

/// Puts chests on a share of its points, and remembers which of them are still closed.
class ChestSpawner : public SavableObjectBase {
public:
    static void Describe(Schema<ChestSpawner>& schema);

    /// The points in use; a save record can tell no more than 255 apart.
    int ChestsTransformsCount() const;
    void SpawnChests();
    /// Empty without a configuration or such a point.
    Ref<Chest> SpawnNewChest(const ChestConfig* chestConfig, int posIndex);

    std::string GetSaveName() const override { return Object().Name(); }
    int GetMask() const override { return SaveMask::kChests; }
    void Load() override;
    void UpdateSavableData() override;

private:
    void OnCreate() override;

    const ChestConfig* DrawConfig() const;
    void OnChestOpened(Chest& chest);

    std::vector<const ChestConfig*> chestConfigs;
    std::vector<Ref<SceneObject>> transforms;  ///< Its children, unless given.
    float rate = 0.5f;

    OrderedMap<Ref<Chest>, uint8_t> activeChests;  ///< The closed chests, with their points.
};

}  // namespace game

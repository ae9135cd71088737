#pragma once

#include <optional>

#include "foundation/saves/savable_object_base.h"
#include "world/mining/blocks/level_generation_data.h"
#include "world/mining/mining_zone.h"

namespace game {

class DropItemController;

/// A heap: a column of blocks on each point of the spawn zone on its object. It is mined from the top of the nearest
/// column, and grows back a patch at a time. Its object's name is its save name.
class MiningZoneSolid : public SavableObjectBase, public IMiningZone {
public:
    using IMiningZone::OnChange;

    static void Describe(Schema<MiningZoneSolid>& schema);

    /// The number of blocks on each spawn point.
    std::vector<uint8_t> ColumnHeights() const;
    /// False when there is no such slot, it is taken, or its level has no items.
    bool CreateBlockAt(int layerIndex, int blockIndex);

    bool CanMine() const override { return ReachableLevel().has_value(); }
    MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) override;
    NearestBlock GetNearest(Vec3 forPos, float maxDistance) const override;
    int RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) override;

    std::string GetSaveName() const override { return Object().Name(); }
    int GetMask() const override { return SaveMask::kMiningZonesSolid; }
    void Load() override;
    void UpdateSavableData() override;

protected:
    struct Slot {
        int level = 0;
        int point = 0;
    };

    void OnStart() override;

    int LevelCount() const { return static_cast<int>(levelsGenerationDatas.size()); }
    int PointCount() const { return static_cast<int>(spawnPoints.size()); }
    int BlocksOn(int level) const { return blocksCount[level]; }
    bool IsFilled(Slot slot) const { return blocks[slot.level][slot.point].thing != nullptr; }
    /// Draws whether the empty slot grows a block, and says whether it did.
    bool TryRegrow(Slot slot);
    /// Marks the zone for saving, and tells its listeners.
    void CommitChange();

    // What sets a heap and a pit apart.

    /// The height of the level's middle over the spawn points.
    virtual float LevelHeight(int level) const;
    virtual bool HasCollider(int level) const { return level == 0; }
    /// The level whose blocks a miner aims at; none when the zone is mined out.
    virtual std::optional<int> ReachableLevel() const;
    /// The slot that gives way when the block of `aim` is struck.
    virtual Slot StruckSlot(Slot aim) const;
    /// The height on which the drops of a block at `blockPosition` land.
    virtual float DropHeight(Vec3 blockPosition) const;
    /// Where a restored column of that many blocks begins.
    virtual int FirstRestoredLevel(int /*count*/) const { return 0; }
    /// In the object's space.
    virtual Bounds TriggerBounds() const;
    virtual void CheckRespawn();

    float respawnEdge = 0.5f;  ///< The share at or below which it grows back.

private:
    struct Block {
        Vec3 position;
        ThingPtr thing;
        Ref<SceneObject> collisionObject;
    };

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Generate();
    void DestroyAllBlocks();
    void FinishField();
    Ref<SceneObject> MakeCollisionObject(Vec3 position);
    const Block& BlockAt(Slot slot) const { return blocks[slot.level][slot.point]; }
    /// On the reachable level. With `yielding`, only where a strike would give that item.
    std::optional<Slot> FindNearestSlot(Vec3 from, float maxDistance, const ThingConfig* yielding = nullptr) const;
    ThingPtr TakeBlock(Slot slot);
    void Drop(ThingPtr thing, Vec3 blockPosition);

    float dropRadius = 1;
    bool autoRespawn = false;  ///< Also grow back when the last miner leaves, and not only at the start.
    std::vector<LevelGenerationData> levelsGenerationDatas;
    const Template* collisionObjectTemplate = nullptr;
    float groupSize = 3;  ///< The edge of a patch that grows back at once.

    std::vector<Vec3> spawnPoints;
    std::vector<std::vector<Block>> blocks;  ///< By level, then by point.
    std::vector<int> blocksCount;            ///< By level.
    std::vector<std::vector<int>> groupIndexes;
    OrderedSet<Ref<MiningUnit>> activeUnits;
    Ref<DropItemController> dropItemController;
    bool hasBlocks = false;
};

}  // namespace game

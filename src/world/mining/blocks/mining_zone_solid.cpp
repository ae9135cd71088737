/*
 * Keeps a minable zone as a grid of blocks, levels by spawn points, with a count of blocks for
 * each level. The grid is laid out in OnCreate and then filled either from a save by Load or at
 * random by Generate. Mine and RemoveCount take blocks by the same route: FindNearestSlot aims,
 * StruckSlot finds the top of that column, and TakeBlock empties the slot. When the bottom level
 * grows thin, CheckRespawn raises one group of columns again. Changes made after the filling end
 * in CommitChange, which marks the zone for saving and tells listeners.
 */
#include "world/mining/blocks/mining_zone_solid.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "foundation/utilities/random_helper.h"
#include "world/buildings/building.h"
#include "world/drops/drop_item_controller.h"
#include "world/mining/blocks/regrowth_groups.h"
#include "world/mining/mining_controller.h"
#include "world/mining/mining_unit.h"
#include "world/mining/spawn_zone.h"
#include "world/mining/zone_trigger.h"
#include "world/things/thing.h"

namespace game {

REGISTER_TYPE(MiningZoneSolid);

void MiningZoneSolid::Describe(Schema<MiningZoneSolid>& schema) {
    schema.Field("dropRadius", &MiningZoneSolid::dropRadius);
    schema.Field("respawnEdge", &MiningZoneSolid::respawnEdge);
    schema.Field("autoRespawn", &MiningZoneSolid::autoRespawn);
    schema.Field("levelsGenerationDatas", &MiningZoneSolid::levelsGenerationDatas);
    schema.Field("dependentBuildings", &MiningZoneSolid::dependentBuildings);
    schema.Field("collisionObjectTemplate", &MiningZoneSolid::collisionObjectTemplate);
    schema.Field("groupSize", &MiningZoneSolid::groupSize);
}

void MiningZoneSolid::OnCreate() {
    for (const LevelGenerationData& level : levelsGenerationDatas) {
        for (const ThingGenerationData& entry : level.ThingsDatas) availableThings.insert(entry.ThingConfig);
    }
    if (const auto registry = FindComponent<MiningController>()) registry->AddZone(*this);
    // The groups and the grid are both laid over these points, so they have to be fetched first.
    if (const auto area = GetComponent<ISpawnZone>()) spawnPoints = area->GetNewSpawnPoints();
    groupIndexes = SplitIntoRegrowthGroups(spawnPoints, groupSize);
    blocks.assign(LevelCount(), std::vector<Block>(PointCount()));
    blocksCount.assign(LevelCount(), 0);
    dropItemController = FindComponent<DropItemController>();
    SavableObjectBase::OnCreate();
}

void MiningZoneSolid::OnStart() {
    SavableObjectBase::OnStart();
    // A field restored by Load has set hasBlocks and must not be replaced by a random one.
    if (!hasBlocks) Generate();
    // A restored field may already be thin enough to grow back.
    CheckRespawn();
}

void MiningZoneSolid::OnTriggerEnter(Collider& other) {
    // Without autoRespawn no miner is recorded, so OnTriggerExit has nothing to erase and starts
    // no regrowth.
    if (const auto miner = other.GetComponent<MiningUnit>(); miner && autoRespawn) activeUnits.insert(miner);
}

void MiningZoneSolid::OnTriggerExit(Collider& other) {
    // The erase succeeds for a recorded miner alone, so other colliders leaving an empty zone do
    // not trigger regrowth.
    if (activeUnits.erase(other.GetComponent<MiningUnit>()) && activeUnits.empty()) CheckRespawn();
}

void MiningZoneSolid::CommitChange() {
    MarkMeOnSaveData();
    OnChange.Invoke(*this);
}

// The shape of a heap.

float MiningZoneSolid::LevelHeight(int level) const {
    // The centre of a block one unit high: level 0 lies at 0.5 above its spawn point, level 2 at
    // 2.5.
    return static_cast<float>(level) + 0.5f;
}

// Miners aim at the bottom level, and StruckSlot then moves the strike up the column. No value
// means that nothing is left to aim at.
std::optional<int> MiningZoneSolid::ReachableLevel() const {
    return LevelCount() > 0 && BlocksOn(0) > 0 ? std::optional(0) : std::nullopt;
}

MiningZoneSolid::Slot MiningZoneSolid::StruckSlot(Slot aim) const {
    // Searches downwards and stops at the aimed level at the latest: in a column filled on levels
    // 0 and 1, an aim at level 0 strikes level 1. Taking from the top keeps the blocks above from
    // hanging.
    Slot top{LevelCount() - 1, aim.point};
    while (top.level > aim.level && !IsFilled(top)) --top.level;
    return top;
}

float MiningZoneSolid::DropHeight(Vec3) const {
    return Object().Position().y + DropItemController::kRestHeight;
}

Bounds MiningZoneSolid::TriggerBounds() const {
    return ZoneTrigger::Around(Object(), spawnPoints);
}

void MiningZoneSolid::CheckRespawn() {
    if (LevelCount() == 0) return;
    // The bottom level is measured against its expected filling, not the number of points: 50
    // points at a FillRate of 0.8 give 40, so a respawnEdge of 0.25 lets the zone grow at 10
    // blocks or fewer.
    const int expected = RoundToInt(levelsGenerationDatas[0].FillRate * static_cast<float>(PointCount()));
    if (static_cast<float>(BlocksOn(0)) > respawnEdge * static_cast<float>(expected)) return;

    // One group drawn at random grows at a time, not the whole zone.
    for (const int point : RandomHelper::GetRandom(groupIndexes)) {
        // A column that still stands is left as it is, not topped up.
        if (IsFilled({0, point})) continue;
        // Climbs until the first level that fails to grow, so no block is placed over a gap.
        for (Slot slot{0, point}; slot.level < LevelCount() && TryRegrow(slot);) ++slot.level;
    }
    CommitChange();
}

// Laying blocks.

void MiningZoneSolid::Generate() {
    // CreateBlockAt refuses a filled slot, so old blocks have to go first.
    DestroyAllBlocks();
    // Levels are laid from the bottom up because each one rests on the finished level below. The
    // rates therefore multiply: two levels with a FillRate of 0.5 fill about a quarter of the
    // points on the upper one.
    for (int level = 0; level < LevelCount(); ++level) {
        for (int point = 0; point < PointCount(); ++point) {
            const bool isSupported = level == 0 || IsFilled({level - 1, point});
            if (isSupported && levelsGenerationDatas[level].DrawFill()) CreateBlockAt(level, point);
        }
    }
    FinishField();
}

void MiningZoneSolid::DestroyAllBlocks() {
    for (int level = 0; level < LevelCount(); ++level) {
        for (int point = 0; point < PointCount(); ++point) {
            if (IsFilled({level, point})) TakeBlock({level, point})->Destroy();
        }
    }
}

// Shared ending of Generate and Load: fits the trigger to the zone and records that the field is
// filled, which keeps OnStart from generating another.
void MiningZoneSolid::FinishField() {
    ZoneTrigger::Fit(Object(), TriggerBounds());
    hasBlocks = true;
}

bool MiningZoneSolid::TryRegrow(Slot slot) {
    if (!levelsGenerationDatas[slot.level].DrawFill() || !CreateBlockAt(slot.level, slot.point)) return false;
    // Played for regrowth alone; blocks laid by Generate or Load appear without it.
    blocks[slot.level][slot.point].thing->PlayCreationTween();
    return true;
}

// Returns false, changing nothing, for a slot outside the grid, a level without items, or a slot
// already filled. Load leans on the range check when a saved column is higher than the zone now
// is.
bool MiningZoneSolid::CreateBlockAt(int layerIndex, int blockIndex) {
    if (layerIndex < 0 || layerIndex >= LevelCount() || blockIndex < 0 || blockIndex >= PointCount()) return false;
    const ThingConfig* config = levelsGenerationDatas[layerIndex].GetRandomThingConfig();
    Block& block = blocks[layerIndex][blockIndex];
    if (!config || block.thing) return false;

    block.position = spawnPoints[blockIndex] + kUp * LevelHeight(layerIndex);
    block.thing = config->CrateOne(block.position);
    block.thing->SetParent(Object());
    if (HasCollider(layerIndex)) block.collisionObject = MakeCollisionObject(block.position);
    // Must stay in step with the decrement in TakeBlock, since CheckRespawn and ReachableLevel go
    // by these counts and not by the grid.
    ++blocksCount[layerIndex];
    return true;
}

Ref<SceneObject> MiningZoneSolid::MakeCollisionObject(Vec3 position) {
    Ref<SceneObject> object;
    if (collisionObjectTemplate) {
        object = Instantiate(collisionObjectTemplate, Object());
    } else {
        // Without a template, a plain object does the work: the box for physics, the obstacle for
        // path finding.
        object = SceneObject::Create("BlockCollide", Object());
        object->AddComponent<BoxCollider>();
        object->AddComponent<NavMeshObstacle>();
    }
    object->SetPosition(position);
    object->SetRotation({});
    object->SetActive(true);
    return object;
}

// Mining.

std::optional<MiningZoneSolid::Slot> MiningZoneSolid::FindNearestSlot(Vec3 from, float maxDistance,
                                                                      const ThingConfig* yielding) const {
    const std::optional<int> level = ReachableLevel();
    std::optional<Slot> nearest;
    // Distances are compared squared. An infinite maxDistance stays infinite, which is how
    // RemoveCount searches without a limit.
    float best = maxDistance * maxDistance;
    for (int point = 0; level && point < PointCount(); ++point) {
        const Slot slot{*level, point};
        // The wanted item is compared with the block that a strike would take, the top of the
        // column, not with the one aimed at.
        if (!IsFilled(slot) || (yielding && BlockAt(StruckSlot(slot)).thing->Config() != yielding)) continue;
        const float distance = SqrLength(BlockAt(slot).position - from);
        // A block exactly at the limit is out of reach, and of two equally near the earlier point
        // wins.
        if (distance >= best) continue;
        nearest = slot;
        best = distance;
    }
    return nearest;
}

NearestBlock MiningZoneSolid::GetNearest(Vec3 forPos, float maxDistance) const {
    const std::optional<Slot> slot = FindNearestSlot(forPos, maxDistance);
    if (!slot) return {};
    return {true, BlockAt(*slot).position, BlockAt(*slot).thing->Config()};
}

MiningResult MiningZoneSolid::Mine(MiningUnit& forUnit, int multiplier, float miningRange) {
    const std::optional<Slot> aim = FindNearestSlot(forUnit.Object().Position(), miningRange);
    if (!aim) return {};
    const Slot struck = StruckSlot(*aim);
    // Copied before TakeBlock, which clears the slot.
    const Vec3 position = BlockAt(struck).position;
    const ThingPtr thing = TakeBlock(struck);
    // Drop receives its own copy of the pointer, so the item can still be asked for its config
    // below.
    Drop(thing, position);
    // The mined block is the first item, so a multiplier of 3 adds two new ones; the result still
    // reports one block.
    for (int i = 1; i < multiplier; ++i) Drop(thing->Config()->CrateOne(position), position);
    CommitChange();
    return {true, 1, position, thing->Config()};
}

// Only what strikes could have taken, so that no block is left hanging.
int MiningZoneSolid::RemoveCount(MiningUnit& forUnit, const ThingConfig* thingConfig, int maxCount) {
    int taken = 0;
    for (; thingConfig && taken < maxCount; ++taken) {
        // Searched afresh each time, because removing a top block may bring a different item to
        // the top of that column.
        const std::optional<Slot> aim = FindNearestSlot(forUnit.Object().Position(), INFINITY, thingConfig);
        if (!aim) break;
        TakeBlock(StruckSlot(*aim))->Destroy();
    }
    if (taken == 0) return 0;
    // Once for the whole batch, so listeners are not called for each block.
    CommitChange();
    // Emptied from afar, the zone has no miner whose leaving would make it grow back.
    if (autoRespawn && activeUnits.empty()) CheckRespawn();
    return taken;
}

// The slot must be filled, which callers check beforehand; otherwise the level's count would drop
// below the truth. The collision object goes here, while the item passes to the caller, who drops
// or destroys it.
ThingPtr MiningZoneSolid::TakeBlock(Slot slot) {
    const Block block = std::exchange(blocks[slot.level][slot.point], {});
    --blocksCount[slot.level];
    Destroy(block.collisionObject);
    return block.thing;
}

void MiningZoneSolid::Drop(ThingPtr thing, Vec3 blockPosition) {
    // The two axes are drawn separately, so items scatter over a square: a dropRadius of 2 reaches
    // 2 units along each axis and about 2.8 at the corners.
    const float x = blockPosition.x + Random().Range(-1.0f, 1.0f) * dropRadius;
    const float z = blockPosition.z + Random().Range(-1.0f, 1.0f) * dropRadius;
    dropItemController->AddItem(std::move(thing), Vec3(x, DropHeight(blockPosition), z));
}

// Saving.

std::vector<uint8_t> MiningZoneSolid::ColumnHeights() const {
    // A save holds just the number of blocks in each column, in one byte per point. Which items
    // they were is not kept, and Load draws them anew.
    std::vector<uint8_t> heights(PointCount());
    for (int level = 0; level < LevelCount(); ++level) {
        for (int point = 0; point < PointCount(); ++point) heights[point] += IsFilled({level, point}) ? 1 : 0;
    }
    return heights;
}

void MiningZoneSolid::UpdateSavableData() {
    MiningZoneSolidSaveData record;
    record.Indexes = ColumnHeights();
    GetSpecificSaveData().AddMiningZoneSolid(GetSaveName(), std::move(record));
}

void MiningZoneSolid::Load() {
    const MiningZoneSolidSaveData* record = GetSpecificSaveData().MiningZonesSolid.Find(GetSaveName());
    if (!record) return;
    // The heights are matched to points by index, so a record of another length cannot be applied.
    // It is left unused and hasBlocks stays as it was, which lets OnStart generate a field.
    if (record->Indexes.empty() || record->Indexes.size() != spawnPoints.size()) {
        return Log::Error("Can't load different count! Maybe zones has equal names? name: {}", Object().Name());
    }

    DestroyAllBlocks();
    for (int point = 0; point < PointCount(); ++point) {
        const int count = record->Indexes[point];
        // Blocks are stacked upwards from the first restored level: a count of 3 starting at level
        // 0 fills levels 0, 1 and 2.
        for (int i = 0; i < count; ++i) CreateBlockAt(FirstRestoredLevel(count) + i, point);
    }
    FinishField();
}

}  // namespace game

#pragma once

#include "foundation/prelude.h"
#include "foundation/saves/save_records.h"

namespace game {

class SavableObjectBase;

/// The bit of each kind of record, in the order of the file's blocks. A slot's mask is part of its files' names.
namespace SaveMask {

inline constexpr int kPatterns = 256;
inline constexpr int kFactories = 128;
inline constexpr int kBackPacks = 64;
inline constexpr int kFarms = 32;
inline constexpr int kResourceGenerators = 16;
inline constexpr int kMiningZonesSolid = 8;
inline constexpr int kChests = 4;
inline constexpr int kResellers = 2;

}  // namespace SaveMask

/// One save slot: the records of some kinds by save name, and the three rotating files that hold them for a biome.
class GameSaveData {
public:
    template <class T>
    using Records = OrderedMap<std::string, T>;

    static constexpr uint16_t SaveVersion = 1;
    static constexpr int AUTO_SAVE_MAX_COUNT = 3;

    explicit GameSaveData(int mask) : mask(mask) {}

    /// Whether the slot holds any kind of that mask.
    bool SpecificOnPattern(int kinds) const { return (mask & kinds) != 0; }

    /// Queues a changed object for the slot's next autosave.
    void AddWaitedSaver(SavableObjectBase& saver);
    /// Has each queued object store its record, and says whether there was one.
    bool CollectWaitedSavers();
    void DropWaitedSavers() { waitedSavers.clear(); }

    // Each replaces an earlier record of the same name.
    void AddPattern(const std::string& name, PatternSaveData data) { Patterns[name] = std::move(data); }
    void AddFactory(const std::string& name, FactorySaveData data) { Factories[name] = std::move(data); }
    void AddBackPack(const std::string& name, BackPackSaveData data) { BackPacks[name] = std::move(data); }
    void AddFarm(const std::string& name, ItemsCountSaveData data) { Farms[name] = data; }
    void AddResourceGenerator(const std::string& name, ItemsCountSaveData data) { ResourceGenerators[name] = data; }
    void AddMiningZoneSolid(const std::string& name, MiningZoneSolidSaveData data) {
        MiningZonesSolid[name] = std::move(data);
    }
    void AddChest(const std::string& name, ChestSaveData data) { Chests[name] = std::move(data); }
    void AddReseller(const std::string& name, ResellerSaveData data) { Resellers[name] = std::move(data); }

    /// Drops the records that must not outlive a level.
    void ClearLevelRecords();
    void ClearRecords();

    /// Reads the newest of the biome's files that is whole. When none is, the slot is left empty.
    void Load(int biomIndex);
    /// Writes the next file of the rotation. A failure is logged and leaves the older files as they were.
    void Save(int biomIndex);

    Records<PatternSaveData> Patterns;
    Records<FactorySaveData> Factories;
    Records<BackPackSaveData> BackPacks;
    Records<ItemsCountSaveData> Farms;
    Records<ItemsCountSaveData> ResourceGenerators;
    Records<MiningZoneSolidSaveData> MiningZonesSolid;
    Records<ChestSaveData> Chests;
    Records<ResellerSaveData> Resellers;

private:
    struct File;

    template <class Visit>
    void ForEachBlock(Visit visit);
    std::string FileName(int biomIndex, int rotation) const;
    std::vector<File> FilesNewestFirst(int biomIndex) const;
    bool Read(const std::string& fileName);

    int mask;
    int autoSaveCounter = 0;  ///< The rotation index of the file written last.
    OrderedMap<std::string, Ref<SavableObjectBase>> waitedSavers;
};

}  // namespace game

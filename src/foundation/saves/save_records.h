#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/binary.h"

namespace game {

/// A record of the save file. `Load` throws `BinaryError` on bytes that do not hold one.
class ISavableData {
public:
    virtual void Write(engine::BinaryWriter& writer) const = 0;
    virtual void Load(engine::BinaryReader& reader) = 0;

protected:
    ~ISavableData() = default;
};

/// A count as the records hold it.
inline uint16_t SavedCount(int count) {
    return static_cast<uint16_t>(std::clamp<int>(count, 0, UINT16_MAX));
}

struct PatternSaveData final : ISavableData {
    void Write(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader) override;

    bool IsCompleted = false;
    std::vector<uint16_t> Indexes;  ///< Of the filled nodes; empty once completed.
};

struct FactorySaveData final : ISavableData {
    void Write(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader) override;

    // Items per pile, in recipe order.
    std::vector<uint16_t> InCounts;
    std::vector<uint16_t> OutCounts;
};

/// So many items of one kind.
struct ThingsInfo {
    std::string ThingName;  ///< The asset name of their `ThingConfig`.
    uint16_t Count = 0;
};

struct BackPackSaveData final : ISavableData {
    void Write(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader) override;

    std::vector<ThingsInfo> SavedThings;
};

/// The pile of a farm or a resource generator.
struct ItemsCountSaveData final : ISavableData {
    void Write(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader) override;

    uint16_t Count = 0;
};

struct MiningZoneSolidSaveData final : ISavableData {
    void Write(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader) override;

    std::vector<uint8_t> Indexes;  ///< Blocks per column, by spawn point.
    uint16_t MinedCount = 0;       ///< Part of the file format; always 0.
};

struct ChestSaveData final : ISavableData {
    void Write(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader) override;

    std::vector<uint8_t> ActiveChestsIndexes;  ///< The spawn points that hold a closed chest.
};

struct ResellerSaveData final : ISavableData {
    void Write(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader) override;

    std::vector<ThingsInfo> SavedThings;  ///< One per carpet, empty ones included.
};

}  // namespace game

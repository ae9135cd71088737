/*
 * Keeps one slot's records in memory and moves them to and from its rotating files. Changed
 * objects wait in a queue until CollectWaitedSavers has them store their records; Save then writes
 * the version and every block to the next file. Load tries the files from the newest back until
 * one reads whole. Writing and reading share ForEachBlock, which keeps the block order the same on
 * both sides.
 */
#include "foundation/saves/game_save_data.h"

#include "engine/storage/data_folder.h"
#include "foundation/saves/savable_object_base.h"

namespace game {
namespace {

template <class T>
void WriteBlock(BinaryWriter& writer, const GameSaveData::Records<T>& records) {
    writer.WriteInt32(static_cast<int32_t>(records.size()));
    for (const auto& [name, record] : records) {
        writer.WriteString(name);
        record.Write(writer);
    }
}

template <class T>
void ReadBlock(BinaryReader& reader, GameSaveData::Records<T>& records) {
    // A file of an older layout ends before the newer blocks.
    if (reader.AtEnd()) return;
    // One byte for the length of an empty name and two for ItemsCountSaveData, the smallest
    // record.
    constexpr size_t kFewestBytesPerEntry = 3;
    for (size_t count = reader.ReadCount(kFewestBytesPerEntry); count > 0; --count) {
        const std::string name = reader.ReadString();
        if (records.contains(name)) throw BinaryError("a save name is repeated");
        records[name].Load(reader);
    }
}

}  // namespace

struct GameSaveData::File {
    std::string name;
    DataFolder::WriteTime lastWrite;
};

// This order is the file layout. A new kind belongs at the end, where ReadBlock takes the end of
// an older file as a missing block. Kinds outside the slot's mask are written too, as empty
// blocks.
template <class Visit>
void GameSaveData::ForEachBlock(Visit visit) {
    visit(Patterns);
    visit(Factories);
    visit(BackPacks);
    visit(Farms);
    visit(ResourceGenerators);
    visit(MiningZonesSolid);
    visit(Chests);
    visit(Resellers);
}

void GameSaveData::AddWaitedSaver(SavableObjectBase& saver) {
    // Keyed by save name, so an object that changes many times between saves is queued once.
    waitedSavers[saver.GetSaveName()] = saver;
}

bool GameSaveData::CollectWaitedSavers() {
    // The queue is emptied first, so an object that queues itself again while storing its record
    // waits for the next round and does not alter the map being walked.
    const auto savers = std::exchange(waitedSavers, {});
    for (const auto& entry : savers) {
        if (entry.second) Guarded("UpdateSavableData", [&] { entry.second->UpdateSavableData(); });
    }
    return !savers.empty();
}

void GameSaveData::ClearLevelRecords() {
    BackPacks.clear();
    MiningZonesSolid.clear();
    Chests.clear();
    Resellers.clear();
}

void GameSaveData::ClearRecords() {
    ForEachBlock([](auto& records) { records.clear(); });
}

void GameSaveData::Load(int biomIndex) {
    ClearRecords();
    for (const File& file : FilesNewestFirst(biomIndex)) {
        if (Read(file.name)) return;
        // A failed read may have filled some blocks already, and they must not mix with those of
        // an older file.
        ClearRecords();
    }
}

void GameSaveData::Save(int biomIndex) {
    BinaryWriter writer;
    writer.WriteUInt16(SaveVersion);
    ForEachBlock([&](const auto& records) { WriteBlock(writer, records); });

    // The write times alone tell which file is the newest, so they must rise even when the clock does not.
    const std::vector<File> files = FilesNewestFirst(biomIndex);
    const auto newest = files.empty() ? std::nullopt : std::optional(files.front().lastWrite);
    // A new slot starts at 0, so its saves go to rotations 1, 2, 0, 1 and so on.
    autoSaveCounter = (autoSaveCounter + 1) % AUTO_SAVE_MAX_COUNT;
    DataFolder::Write(FileName(biomIndex, autoSaveCounter), writer.Bytes(), newest);
}

// Version 1, biome 2, mask 256 and rotation 1 give "Sa1_2_256_1.dat". A changed mask therefore
// makes the slot look for different files.
std::string GameSaveData::FileName(int biomIndex, int rotation) const {
    return fmt::format("Sa{}_{}_{}_{}.dat", SaveVersion, biomIndex, mask, rotation);
}

std::vector<GameSaveData::File> GameSaveData::FilesNewestFirst(int biomIndex) const {
    std::vector<File> files;
    for (int rotation = 0; rotation < AUTO_SAVE_MAX_COUNT; ++rotation) {
        std::string name = FileName(biomIndex, rotation);
        const auto info = DataFolder::Info(name);
        if (info && info->length > 0) files.push_back({std::move(name), info->lastWrite});
    }
    std::ranges::stable_sort(files, std::greater(), &File::lastWrite);
    return files;
}

bool GameSaveData::Read(const std::string& fileName) {
    const std::optional<std::string> bytes = DataFolder::Read(fileName);
    if (!bytes) {
        Log::Error("File not found: {}", fileName);
        return false;
    }
    BinaryReader reader(*bytes);
    // The size is checked first, so the version is not read from a file too short to hold it.
    if (bytes->size() < sizeof SaveVersion || reader.ReadUInt16() != SaveVersion) return false;
    try {
        ForEachBlock([&](auto& records) { ReadBlock(reader, records); });
        return true;
    } catch (const BinaryError& error) {
        Log::Error("Can't read a block of the save file {}: {}", fileName, error.what());
        return false;
    }
}

}  // namespace game

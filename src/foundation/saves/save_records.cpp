/*
 * Defines the byte layout of each record kind in the save file. Each record's Write and Load
 * handle the same fields in the same order, since the bytes carry no field names. Vectors go
 * through WriteList and ReadList, which pick the WriteItem or ReadItem overload by element type. A
 * change to any layout here makes existing files unreadable unless SaveVersion changes with it.
 */
#include "foundation/saves/save_records.h"

namespace game {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;

void WriteItem(BinaryWriter& writer, uint8_t value) {
    writer.WriteByte(value);
}

void WriteItem(BinaryWriter& writer, uint16_t value) {
    writer.WriteUInt16(value);
}

void WriteItem(BinaryWriter& writer, const ThingsInfo& things) {
    writer.WriteString(things.ThingName);
    writer.WriteUInt16(things.Count);
}

void ReadItem(BinaryReader& reader, uint8_t& value) {
    value = reader.ReadByte();
}

void ReadItem(BinaryReader& reader, uint16_t& value) {
    value = reader.ReadUInt16();
}

void ReadItem(BinaryReader& reader, ThingsInfo& things) {
    things.ThingName = reader.ReadString();
    things.Count = reader.ReadUInt16();
}

// Lower bound for one list element in the file, handed to ReadCount. For the integer types it
// equals their size: 1 for uint8_t, 2 for uint16_t.
template <class T>
constexpr size_t kFewestBytes = sizeof(T);
// An empty name takes one length byte, and the count two more, which makes 3. The sizeof of the
// struct would measure the string object in memory instead.
template <>
constexpr size_t kFewestBytes<ThingsInfo> = 1 + sizeof(uint16_t);

template <class T>
void WriteList(BinaryWriter& writer, const std::vector<T>& list) {
    writer.WriteInt32(static_cast<int32_t>(list.size()));
    for (const T& item : list) WriteItem(writer, item);
}

template <class T>
void ReadList(BinaryReader& reader, std::vector<T>& list) {
    // The resize also drops surplus old elements, and the loop overwrites those that remain.
    list.resize(reader.ReadCount(kFewestBytes<T>));
    for (T& item : list) ReadItem(reader, item);
}

}  // namespace

void PatternSaveData::Write(BinaryWriter& writer) const {
    writer.WriteBool(IsCompleted);
    WriteList(writer, Indexes);
}

void PatternSaveData::Load(BinaryReader& reader) {
    IsCompleted = reader.ReadBool();
    ReadList(reader, Indexes);
}

void FactorySaveData::Write(BinaryWriter& writer) const {
    WriteList(writer, InCounts);
    WriteList(writer, OutCounts);
}

void FactorySaveData::Load(BinaryReader& reader) {
    ReadList(reader, InCounts);
    ReadList(reader, OutCounts);
}

void BackPackSaveData::Write(BinaryWriter& writer) const {
    WriteList(writer, SavedThings);
}

void BackPackSaveData::Load(BinaryReader& reader) {
    ReadList(reader, SavedThings);
}

// These two bytes are the smallest record, on which the entry minimum in ReadBlock of the save
// data rests.
void ItemsCountSaveData::Write(BinaryWriter& writer) const {
    writer.WriteUInt16(Count);
}

void ItemsCountSaveData::Load(BinaryReader& reader) {
    Count = reader.ReadUInt16();
}

void MiningZoneSolidSaveData::Write(BinaryWriter& writer) const {
    WriteList(writer, Indexes);
    // Load expects these two bytes after the list; without them it would consume the start of the
    // next entry.
    writer.WriteUInt16(MinedCount);
}

void MiningZoneSolidSaveData::Load(BinaryReader& reader) {
    ReadList(reader, Indexes);
    MinedCount = reader.ReadUInt16();
}

void ChestSaveData::Write(BinaryWriter& writer) const {
    WriteList(writer, ActiveChestsIndexes);
}

void ChestSaveData::Load(BinaryReader& reader) {
    ReadList(reader, ActiveChestsIndexes);
}

// No entry is filtered out, so empty carpets keep their place in the list.
void ResellerSaveData::Write(BinaryWriter& writer) const {
    WriteList(writer, SavedThings);
}

void ResellerSaveData::Load(BinaryReader& reader) {
    ReadList(reader, SavedThings);
}

}  // namespace game

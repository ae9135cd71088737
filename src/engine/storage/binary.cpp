/*
 * Turns values into a string of bytes and back. Numbers pass through `WriteBits` and `ReadBits`,
 * lowest byte first, and strings put their length in front. All reading goes through `Take`, which
 * checks the bytes left and moves on.
 */
#include "engine/storage/binary.h"

#include <bit>

namespace engine {
namespace {

constexpr int kGroupBits = 7;
constexpr uint8_t kMoreGroups = 1 << kGroupBits;
// Five groups of seven give 35 bits, enough for any 32-bit length.
constexpr int kMostGroups = 5;

}  // namespace

void BinaryWriter::WriteFloat(float value) {
    WriteBits(std::bit_cast<uint32_t>(value), 4);
}

void BinaryWriter::WriteString(std::string_view value) {
    size_t length = value.size();
    // A length of 300 becomes 172 (the low seven bits, 44, plus 128 for "more follows") and then
    // 2. `ReadString` adds 44 and 2 * 128.
    for (; length >= kMoreGroups; length >>= kGroupBits) WriteByte(static_cast<uint8_t>(length | kMoreGroups));
    WriteByte(static_cast<uint8_t>(length));
    bytes += value;
}

void BinaryWriter::WriteBits(uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(bits >> 8 * i);
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadBits(4)));
}

std::string BinaryReader::ReadString() {
    uint64_t length = 0;
    for (int group = 0; group < kMostGroups; ++group) {
        const uint8_t byte = ReadByte();
        length |= static_cast<uint64_t>(byte % kMoreGroups) << kGroupBits * group;
        if (byte < kMoreGroups) return std::string(Take(length));
    }
    throw BinaryError("a text's length does not end");
}

size_t BinaryReader::ReadCount(size_t bytesEach) {
    const size_t count = std::max(ReadInt32(), 0);
    if (count * bytesEach > rest.size()) throw BinaryError("a count claims more entries than there are bytes for");
    return count;
}

uint64_t BinaryReader::ReadBits(int byteCount) {
    const std::string_view taken = Take(byteCount);
    uint64_t bits = 0;
    // Without the cast to unsigned, a byte from 128 up could be sign-extended over the higher
    // bits.
    for (int i = 0; i < byteCount; ++i) bits |= uint64_t{static_cast<uint8_t>(taken[i])} << 8 * i;
    return bits;
}

std::string_view BinaryReader::Take(size_t count) {
    if (count > rest.size()) throw BinaryError("the data ends early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Little-endian records. A string is its length in bytes, seven bits to a byte with the low group first, then UTF-8.
namespace engine {

class BinaryWriter {
public:
    void WriteBool(bool value) { WriteByte(value); }
    void WriteByte(uint8_t value) { WriteBits(value, 1); }
    void WriteUInt16(uint16_t value) { WriteBits(value, 2); }
    void WriteInt32(int32_t value) { WriteBits(static_cast<uint32_t>(value), 4); }
    void WriteFloat(float value);
    void WriteString(std::string_view value);

    const std::string& Bytes() const { return bytes; }

private:
    void WriteBits(uint64_t bits, int byteCount);

    std::string bytes;
};

/// The bytes ended early, or claim more than they hold.
class BinaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads bytes that the caller keeps alive. Every read throws `BinaryError` rather than pass their end.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

    bool ReadBool() { return ReadByte() != 0; }
    uint8_t ReadByte() { return static_cast<uint8_t>(ReadBits(1)); }
    uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadBits(2)); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadBits(4)); }
    float ReadFloat();
    std::string ReadString();
    /// An Int32 number of entries of at least `bytesEach`, checked against the bytes left. A negative one gives 0.
    size_t ReadCount(size_t bytesEach);

    bool AtEnd() const { return rest.empty(); }

private:
    uint64_t ReadBits(int byteCount);
    std::string_view Take(size_t count);

    std::string_view rest;
};

}  // namespace engine

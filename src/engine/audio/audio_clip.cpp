/*
 * Finds the file of a clip and works out its length from the WAV header and the size of the file,
 * without keeping the samples.
 */
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// Places in the plain 44-byte header that the synthesiser writes.
constexpr size_t kBytesPerSecondOffset = 28;
constexpr size_t kHeaderSize = 44;

uint32_t ReadLittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    // The lowest byte comes first: 44 AC 00 00 reads as 0xAC44, or 44100.
    for (size_t i = 0; i < sizeof value; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return value;
}

}  // namespace

REGISTER_TYPE(AudioClip);

std::filesystem::path AudioClip::File() const {
    return Assets::FindFile(fmt::format("{}/{}{}", kFolders[0], Path(), kExtensions[0]));
}

void AudioClip::ReadBytes(std::string bytes) {
    const bool hasHeader = bytes.size() >= kHeaderSize && bytes.starts_with("RIFF");
    const uint32_t bytesPerSecond =
        hasHeader ? ReadLittleEndian(std::string_view(bytes).substr(kBytesPerSecondOffset)) : 0;
    // Also catches a rate of 0 in the header, by which the next line would divide.
    if (bytesPerSecond == 0) throw ContentError("not a WAV file");
    // 88244 bytes at 44100 a second last (88244 - 44) / 44100 = 2 seconds.
    length = static_cast<float>(bytes.size() - kHeaderSize) / static_cast<float>(bytesPerSecond);
}

}  // namespace engine

/*
 * Builds a 16-bit PCM wave file in memory, header first and then the samples, and writes it in one
 * go.
 */
#include "synth/wave_file.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

constexpr size_t kSampleSize = 2;
constexpr size_t kFormatSize = 16;
constexpr size_t kHeaderSizeAfterRiff = 36;
constexpr size_t kUncompressed = 1;

void Put(std::string& bytes, size_t value, size_t size) {
    // Lowest byte first, as the format demands: 44100 in two bytes becomes 44 AC in hexadecimal.
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Header(size_t channelCount, size_t frameCount) {
    const size_t frameSize = channelCount * kSampleSize;
    std::string bytes = "RIFF";
    // Counts what follows this field: one second of stereo gives 36 + 44100 * 4 = 176436.
    Put(bytes, kHeaderSizeAfterRiff + frameCount * frameSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, kFormatSize, 4);
    Put(bytes, kUncompressed, 2);
    Put(bytes, channelCount, 2);
    Put(bytes, kSampleRate, 4);
    Put(bytes, kSampleRate * frameSize, 4);
    Put(bytes, frameSize, 2);
    Put(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    Put(bytes, frameCount * frameSize, 4);
    return bytes;
}

}  // namespace

void WriteWaveFile(const std::filesystem::path& path, const std::vector<Samples>& channels) {
    // The first channel sets the length, so the others must have at least as many samples.
    const size_t frameCount = channels.front().size();
    std::string bytes = Header(channels.size(), frameCount);
    for (size_t frame = 0; frame < frameCount; ++frame) {
        for (const Samples& channel : channels) {
            // Channels alternate within a frame. Samples must lie between -1 and 1; -1 becomes
            // -32767, stored in two's complement.
            Put(bytes, static_cast<uint16_t>(std::lround(channel[frame] * INT16_MAX)), kSampleSize);
        }
    }
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out write errors that would otherwise pass unseen when the
    // file closes.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth

#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

/// Names one playing of a clip. Never reused; 0 names none.
using VoiceId = uint64_t;

/// What makes voices audible. The engine keeps their time itself and never asks the device anything, so a game plays
/// out the same with or without one. A voice that has already ended is ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Play(VoiceId voice, const std::filesystem::path& clipFile, bool loop, float volume) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine

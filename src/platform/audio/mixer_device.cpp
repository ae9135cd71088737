/*
 * Plays clips through SDL_mixer. OpenAudioDevice starts SDL audio and the mixer, and the
 * MixerDevice it returns closes both. Each mixer channel has a slot that ties a voice to the clip
 * it plays, and Play, SetVolume and Stop find their way through these slots. The finished mix
 * passes through the limiter on its way out.
 */
#include "platform/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <span>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace platform {
namespace {

using engine::VoiceId;

constexpr int kSampleRate = 44100;  ///< That of the clips, which therefore load without resampling.
// 1024 / 44100 is about 23 ms of sound for each buffer.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;

/// Holds the mix below full scale however many clips meet: it ducks at once and recovers slowly.
class Limiter {
public:
    static void Process(void* self, Uint8* stream, int size) {
        // Reading the bytes as floats relies on the device being opened as AUDIO_F32SYS with no
        // format change allowed. Left and right samples alternate and share one peak, so both
        // sides are turned down alike.
        const std::span samples(reinterpret_cast<float*>(stream), static_cast<size_t>(size) / sizeof(float));
        for (float& sample : samples) sample = static_cast<Limiter*>(self)->Limit(sample);
    }

private:
    static constexpr float kCeiling = 0.89f;
    // 1 / (1 - 0.99995) is 20000 samples, and two speakers use 88200 a second, so the peak falls
    // to about 37 percent in 0.23 s.
    static constexpr float kRecovery = 0.99995f;  ///< For each sample: about a quarter of a second.

    float Limit(float sample) {
        // The peak is never below the sample or the ceiling, so the output stays within 0.89. A
        // sample of 1.78 comes out as 0.89, while a quiet mix has a gain of 1 and passes
        // unchanged.
        peak = std::max({std::abs(sample), peak * kRecovery, kCeiling});
        return sample * kCeiling / peak;
    }

    float peak = kCeiling;
};

int ToMixerVolume(float volume) {
    return engine::RoundToInt(engine::Clamp01(volume) * MIX_MAX_VOLUME);
}

class MixerDevice final : public engine::AudioDevice {
public:
    MixerDevice() {
        Mix_AllocateChannels(kChannelCount);
        Mix_SetPostMix(&Limiter::Process, &limiter);
    }
    // The mixer holds the address of the limiter inside this object, and a copy would also close
    // the audio a second time.
    MixerDevice(const MixerDevice&) = delete;

    ~MixerDevice() override {
        // Playback stops and the limiter is unhooked before anything they use is freed. The chunks
        // are released by hand because the members' own destructors would run only after
        // Mix_CloseAudio.
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        channels = {};
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(VoiceId voice, const std::filesystem::path& clipFile, bool loop, float volume) override {
        const int channel = Mix_GroupAvailable(-1);
        // With all 32 channels busy the new sound is dropped, and no playing one is cut off.
        if (channel < 0) return;
        const Chunk chunk = Load(clipFile, loop);
        if (!chunk) return;
        // The mixer does not own the chunk, so the slot must hold it for as long as it plays. This
        // also lets go of the clip that last used the channel.
        channels[static_cast<size_t>(channel)] = {voice, chunk};
        Mix_Volume(channel, ToMixerVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    }

    void SetVolume(VoiceId voice, float volume) override {
        // A voice without a slot must not reach Mix_Volume as -1, which would set every channel. A
        // finished voice keeps its slot until the channel is used again.
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
    }

    void Stop(VoiceId voice) override {
        const auto channel = ChannelOf(voice);
        if (!channel) return;
        Mix_HaltChannel(*channel);
        // Released after the halt, since this may free the samples.
        channels[static_cast<size_t>(*channel)] = {};
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        VoiceId voice = 0;
        Chunk chunk;
    };

    /// Effects are small and frequent, so they stay in memory; a loop stays only while it plays.
    Chunk Load(const std::filesystem::path& file, bool loop) {
        if (const auto known = effects.find(file); known != effects.end()) return known->second;
        Chunk chunk(Mix_LoadWAV(file.string().c_str()), Mix_FreeChunk);
        if (!chunk) engine::Log::Warning("Cannot play {}: {}", file.string(), Mix_GetError());
        // A failed effect is stored as null too, so it warns once and is not read again; a failed
        // loop is tried at every Play.
        if (!loop) effects[file] = chunk;
        return chunk;
    }

    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        if (found == channels.end()) return std::nullopt;
        return static_cast<int>(found - channels.begin());
    }

    std::array<Channel, kChannelCount> channels;
    std::map<std::filesystem::path, Chunk> effects;
    Limiter limiter;
};

}  // namespace

std::unique_ptr<engine::AudioDevice> OpenAudioDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 forbids any change of format, so SDL converts if the hardware differs and the
    // limiter still gets floats.
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<MixerDevice>();
    }
    engine::Log::Warning("No audio device ({}); the game runs silent", SDL_GetError());
    // Balances the successful SDL_InitSubSystem when only the mixer failed to open.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace platform

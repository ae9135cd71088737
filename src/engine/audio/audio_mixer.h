#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ordered.h"
#include "engine/core/system.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

/// Keeps the time of everything that sounds, and tells the device about it once a frame.
/// A group of sources is named after the parameter that holds its volume.
class AudioMixer : public System {
public:
    static AudioMixer& Instance() { return PerRuntime<AudioMixer>(); }

    /// Null plays on in silence.
    void SetDevice(std::unique_ptr<AudioDevice> value) { device = std::move(value); }

    /// 0 until it is set.
    float Decibels(const std::string& parameter) const { return decibels.ValueOr(parameter, 0); }
    void SetDecibels(const std::string& parameter, float value) { decibels[parameter] = value; }

    /// Every clip as it starts, with or without a device.
    Event<const AudioClip&> OnClipStarted;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        const AudioClip* clip = nullptr;
        bool loop = false;
        float volume = 1;
        float elapsed = 0;
        std::optional<float> deviceVolume;  ///< None until the device has heard of it.
    };

    VoiceId Start(AudioSource& source, const AudioClip& clip, bool loop, float volume);
    Voice* Find(VoiceId id);
    void StopIf(const std::function<bool(const Voice&)>& predicate);

    void Step(FramePhase phase) override;
    void Transmit(Voice& voice);

    std::unique_ptr<AudioDevice> device;
    OrderedMap<std::string, float> decibels;
    std::vector<Voice> voices;
    Ref<AudioListener> listener;
    VoiceId lastId = 0;
    bool paused = false;
};

}  // namespace engine

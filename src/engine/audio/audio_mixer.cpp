/*
 * Keeps the list of sounding voices and moves it on in each `Audio` phase. Sources add voices with
 * `Start` and take them out with `StopIf`. `Step` passes a change of pause to the device, lets
 * `Transmit` send each voice's start or new volume, then counts its time and drops the clips that
 * have run out.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"

namespace engine {

VoiceId AudioMixer::Start(AudioSource& source, const AudioClip& clip, bool loop, float volume) {
    // Raised before use, so the first voice is 1 and 0 stays free.
    const VoiceId id = ++lastId;
    voices.push_back({id, source, &clip, loop, volume});
    OnClipStarted.Invoke(clip);
    return id;
}

// The pointer holds only until voices are next added or removed.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() ? nullptr : &*found;
}

void AudioMixer::StopIf(const std::function<bool(const Voice&)>& predicate) {
    for (const Voice& voice : voices) {
        if (device && predicate(voice)) device->Stop(voice.id);
    }
    std::erase_if(voices, predicate);
}

void AudioMixer::Step(FramePhase phase) {
    if (phase != FramePhase::Audio) return;
    if (paused != Application::IsPaused()) {
        paused = !paused;
        if (device) device->SetPaused(paused);
    }
    if (paused) return;

    for (Voice& voice : voices) {
        // Comes before the time is counted, so even a clip shorter than a frame reaches the
        // device.
        if (device) Transmit(voice);
        voice.elapsed += Time::RealDelta();
    }
    // The device plays these out by itself: it runs a little behind, and a stop would clip their ends.
    std::erase_if(voices, [](const Voice& voice) { return !voice.loop && voice.elapsed >= voice.clip->Length(); });
}

void AudioMixer::Transmit(Voice& voice) {
    const AudioSource& source = *voice.source;
    // Decibels become a factor: 0 gives 1, and -20 gives 0.1.
    const float groupGain = std::pow(10.0f, Decibels(source.Group()) / 20);
    const float nearness = listener ? source.AudibilityAt(listener->Object().Position()) : 1;
    const float volume = voice.volume * groupGain * nearness;
    if (!voice.deviceVolume) {
        // A short clip that nobody would hear is not worth one of the device's channels.
        if (voice.loop || nearness > 0) device->Play(voice.id, voice.clip->File(), voice.loop, volume);
    } else if (volume != *voice.deviceVolume) {
        device->SetVolume(voice.id, volume);
    }
    // Set even when the clip was not sent, so a clip out of range is weighed once, at its first
    // step.
    voice.deviceVolume = volume;
}

}  // namespace engine

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. It is silent while inactive or disabled.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClip* Clip() const { return clip; }
    /// Stops the clip that was playing.
    void SetClip(const AudioClip* value);
    /// Counts from the next `Play`.
    void SetLoop(bool value) { loop = value; }
    /// Of the clip; one-shots have their own.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The mixer parameter that scales it.
    const std::string& Group() const { return group; }
    void SetGroup(std::string value) { group = std::move(value); }
    /// The distance from the listener at which it falls silent; 0 is heard everywhere.
    void SetRange(float value) { range = value; }
    /// From 0 to 1.
    float AudibilityAt(Vec3 point) const;

    /// The clip, from its start.
    void Play();
    void PlayOneShot(const AudioClip& oneShot, float oneShotVolume = 1);
    /// The clip and the one-shots.
    void Stop();
    /// Whether the clip is; one-shots do not count.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void StopClip();

    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    std::string group;
    float range = 0;

    VoiceId voice = 0;
};

}  // namespace engine

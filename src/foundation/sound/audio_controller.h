#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/prelude.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

class SoundEventReceiver;

class SoundGlobalConfig : public Asset {
public:
    static void Describe(Schema<SoundGlobalConfig>& schema);

    const AudioClip* defaultMusic = nullptr;
    float musicVolume = 0.5f;
    float sfxVolume = 1;
    std::string sfxAudioMixerGroup;
};

/// Owns the music, and sets the mixer's volumes from the player's settings. There is one for the whole run.
class AudioController : public Component {
public:
    static void Describe(Schema<AudioController>& schema);

    /// Finds the controller in the scene or makes it, unless that was done before.
    static void Initialize();
    static AudioController& Instance();
    static const game::SoundGlobalConfig& SoundGlobalConfig();
    /// On a new object that is kept across scenes.
    static Ref<SoundEventReceiver> CreateGlobalSoundEventReceiver(std::string name);

    /// Fades over to the clip; null means the default music.
    void SetNewMusic(const AudioClip* clip);
    const AudioClip* CurrentMusicClip() const;
    Ref<AudioSource> MusicSource() const { return audioSource; }

    void UpdateVolumes();
    /// From 0 to 1.
    static void SetMusicVolume(float volume);
    static void SetSfxVolume(float volume);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ChangeMusic(const AudioClip* clip);

    float changeSpeed = 1;  ///< Fade-ins a second.

    Ref<AudioSource> audioSource;
};

namespace AudioExtensions {

/// Sets a mixer parameter, which is in decibels, from a linear volume: 0 gives -80 and 1 gives 0.
void SetVolume(AudioMixer& mixer, const std::string& parameter, float volume);

}  // namespace AudioExtensions
}  // namespace game

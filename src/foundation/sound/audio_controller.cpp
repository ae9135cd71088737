/*
 * Fades the music from one clip to the next and turns the player's sound settings into mixer
 * levels. Initialize finds or makes the one controller and keeps it beside the shared sound config
 * in AudioOwner. On its creation the controller subscribes to the settings and starts the default
 * music; OnStart then sets the volumes for the first time. Fades move the source's own volume
 * while settings move the mixer's parameters, so neither overwrites the other.
 */
#include "foundation/sound/audio_controller.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "foundation/game.h"
#include "foundation/player/player_data.h"
#include "foundation/sound/sound_event_receiver.h"

namespace game {
namespace {

// Fading out is this many times faster than fading in: at a changeSpeed of 1, a full fade-out
// takes 0.25 seconds and a fade-in 1 second.
constexpr float kFadeOutSpeedFactor = 4;
// Zero has no logarithm, so SetVolume raises it to this, which comes to -80 decibels.
constexpr float kQuietestVolume = 0.0001f;

struct AudioOwner {
    Ref<AudioController> controller;
    Ref<const SoundGlobalConfig> config = Assets::Load<SoundGlobalConfig>("SoundGlobalConfig");
};

}  // namespace

REGISTER_TYPE(SoundGlobalConfig);
REGISTER_TYPE(AudioController);

void SoundGlobalConfig::Describe(Schema<SoundGlobalConfig>& schema) {
    schema.Field("DefaultMusic", &SoundGlobalConfig::defaultMusic);
    schema.Field("MusicVolume", &SoundGlobalConfig::musicVolume);
    schema.Field("SfxVolume", &SoundGlobalConfig::sfxVolume);
    schema.Field("SfxAudioMixerGroup", &SoundGlobalConfig::sfxAudioMixerGroup);
}

void AudioController::Describe(Schema<AudioController>& schema) {
    schema.Field("changeSpeed", &AudioController::changeSpeed);
}

void AudioController::Initialize() {
    // A reference, so that what is found or made below is stored for later calls.
    Ref<AudioController>& controller = PerRuntime<AudioOwner>().controller;
    if (!controller) controller = FindComponent<AudioController>();
    if (!controller) controller = Instantiate<AudioController>("AudioController");
}

AudioController& AudioController::Instance() {
    Initialize();
    return *PerRuntime<AudioOwner>().controller;
}

const SoundGlobalConfig& AudioController::SoundGlobalConfig() {
    return *PerRuntime<AudioOwner>().config;
}

Ref<SoundEventReceiver> AudioController::CreateGlobalSoundEventReceiver(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossScenes();
    return object.AddComponent<SoundEventReceiver>();
}

void AudioController::SetNewMusic(const AudioClip* clip) {
    // Ends a fade that is still under way; two of them would fight over the source's clip and
    // volume.
    StopAllRoutines();
    StartRoutine(ChangeMusic(clip ? clip : SoundGlobalConfig().defaultMusic));
}

const AudioClip* AudioController::CurrentMusicClip() const {
    return audioSource->Clip();
}

void AudioController::UpdateVolumes() {
    const GameSettings& settings = Game::PlayerData().GameSettings();
    SetMusicVolume(settings.IsMusicEnabled() ? SoundGlobalConfig().musicVolume : 0);
    SetSfxVolume(settings.IsSfxEnabled() ? SoundGlobalConfig().sfxVolume : 0);
}

void AudioController::SetMusicVolume(float volume) {
    AudioExtensions::SetVolume(AudioMixer::Instance(), "MusicVolume", volume);
}

void AudioController::SetSfxVolume(float volume) {
    AudioExtensions::SetVolume(AudioMixer::Instance(), "SfxVolume", volume);
}

void AudioController::OnCreate() {
    audioSource = GetComponent<AudioSource>();
    Object().KeepAcrossScenes();
    Game::PlayerData().GameSettings().OnSoundSettingsChanged.Subscribe(this, &AudioController::UpdateVolumes);
    // Comes after audioSource is set, because the fade routine works on it.
    SetNewMusic(nullptr);
}

void AudioController::OnStart() {
    UpdateVolumes();
}

Routine AudioController::ChangeMusic(const AudioClip* clip) {
    // From the present volume, so that a change in the middle of a fade does not jump back to full.
    float factor = audioSource->Clip() ? audioSource->Volume() : 1;
    // Without a clip there is nothing to fade: the factor stays 1 and the first music starts at
    // full volume. Otherwise, at a changeSpeed of 1 and frames of 0.1 seconds, the factor goes 1,
    // 0.6, 0.2, 0. The loop ends only if changeSpeed is positive.
    while (audioSource->Clip() && factor > 0) {
        factor = Clamp01(factor - kFadeOutSpeedFactor * changeSpeed * Time::RealDelta());
        audioSource->SetVolume(factor);
        co_await NextFrame();
    }
    audioSource->SetVolume(factor);
    audioSource->SetClip(clip);
    audioSource->Play();
    while (factor < 1) {
        co_await NextFrame();
        factor = Clamp01(factor + changeSpeed * Time::RealDelta());
        audioSource->SetVolume(factor);
    }
}

void AudioExtensions::SetVolume(AudioMixer& mixer, const std::string& parameter, float volume) {
    // A volume of 0.5 gives about -6 decibels, and anything above 1 is held at 0 decibels.
    mixer.SetDecibels(parameter, 20 * std::log10(std::clamp(volume, kQuietestVolume, 1.0f)));
}

}  // namespace game

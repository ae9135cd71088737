/*
 * Turns the calls on a source into voices of the mixer. The source keeps only the id of its clip's
 * voice, while one-shots are known by the source they belong to. Ids are not reused, so one whose
 * voice has ended matches nothing and need not be cleared.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"

namespace engine {

REGISTER_TYPE(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("group", &AudioSource::group);
    schema.Field("range", &AudioSource::range);
}

void AudioSource::SetClip(const AudioClip* value) {
    StopClip();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    // The voice has its own copy of the volume, which would otherwise stay as it was at `Play`.
    if (AudioMixer::Voice* playing = AudioMixer::Instance().Find(voice)) playing->volume = volume;
}

float AudioSource::AudibilityAt(Vec3 point) const {
    if (range <= 0) return 1;
    // At half the range the nearness is 0.5 and the result 0.25; from the full range on it is 0.
    const float nearness = 1 - Clamp01(Distance(point, Object().Position()) / range);
    return nearness * nearness;
}

void AudioSource::Play() {
    StopClip();
    if (clip && IsActiveAndEnabled()) voice = AudioMixer::Instance().Start(*this, *clip, loop, volume);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float oneShotVolume) {
    // The id is not kept, so `IsPlaying` and `StopClip` pass over one-shots.
    if (IsActiveAndEnabled()) AudioMixer::Instance().Start(*this, oneShot, false, oneShotVolume);
}

void AudioSource::Stop() {
    AudioMixer::Instance().StopIf([this](const AudioMixer::Voice& each) { return each.source == this; });
}

bool AudioSource::IsPlaying() const {
    return AudioMixer::Instance().Find(voice) != nullptr;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::StopClip() {
    // Goes by id, not by source as `Stop` does, so one-shots play on when the clip is changed or
    // restarted.
    AudioMixer::Instance().StopIf([this](const AudioMixer::Voice& each) { return each.id == voice; });
}

}  // namespace engine

/*
 * Sends each sound event to the channel that its config names, and makes channels as they are
 * needed. The default and the authored channels are set up first; one that is met later gets a new
 * audio source on this object. Play, Stop and Reset find their channel in the same way, so even a
 * Stop can add one, while the two queries only look at channels that exist.
 */
#include "foundation/sound/sound_event_receiver.h"

#include "foundation/sound/audio_controller.h"
#include "foundation/sound/channel_controller.h"

namespace game {

REGISTER_TYPE(SoundEventReceiver);
REGISTER_TYPE(FakeSoundEventReceiver);

void SoundEventReceiver::Describe(Schema<SoundEventReceiver>& schema) {
    schema.Field("defaultChannelAudioSource", &SoundEventReceiver::defaultChannelAudioSource);
    schema.Field("channelAudioSources", &SoundEventReceiver::channelAudioSources);
    schema.Field("range", &SoundEventReceiver::range);
}

// Defined here, where ChannelController is a complete type, because the map of unique pointers
// needs that to destroy its entries.
SoundEventReceiver::SoundEventReceiver() = default;
SoundEventReceiver::~SoundEventReceiver() = default;

void SoundEventReceiver::Play(const SoundEventConfig* soundEvent) {
    if (soundEvent) ChannelFor(*soundEvent).Play(*soundEvent);
}

void SoundEventReceiver::Stop(const SoundEventConfig* soundEvent) {
    if (soundEvent) ChannelFor(*soundEvent).Stop(*soundEvent);
}

void SoundEventReceiver::Reset(const SoundEventConfig* soundEvent) {
    if (soundEvent) ChannelFor(*soundEvent).Reset(*soundEvent);
}

bool SoundEventReceiver::IsPlay(const SoundEventConfig* soundEvent) const {
    const auto runsIt = [soundEvent](const auto& entry) { return entry.second->ActiveSoundEvent() == soundEvent; };
    // The null test matters: an idle channel's active event is null too and would match.
    return soundEvent && std::ranges::any_of(channels, runsIt);
}

bool SoundEventReceiver::IsPlaying() const {
    return std::ranges::any_of(channels, [](const auto& entry) { return entry.second->IsPlaying(); });
}

void SoundEventReceiver::OnCreate() {
    SetUpChannels();
}

void SoundEventReceiver::SetUpChannels() {
    // The default channel is added in any case, so the map is empty only before the first run.
    // ChannelFor calls this as well, for events that arrive before OnCreate.
    if (!channels.empty()) return;
    AddChannel(nullptr, defaultChannelAudioSource);
    for (const auto& [channel, source] : channelAudioSources) {
        // A null key would replace the default channel just added. A channel without a source is
        // left until an event asks for it.
        if (channel && source) AddChannel(channel, source);
    }
}

ChannelController& SoundEventReceiver::ChannelFor(const SoundEventConfig& soundEvent) {
    SetUpChannels();
    const auto* known = channels.Find(soundEvent.soundChannel);
    return known ? **known : AddChannel(soundEvent.soundChannel, nullptr);
}

ChannelController& SoundEventReceiver::AddChannel(const SoundChannelConfig* channel, Ref<AudioSource> source) {
    if (!source) {
        source = Object().AddComponent<AudioSource>();
        // Only sources made here get the group and range; authored ones keep their own settings.
        source->SetGroup(AudioController::SoundGlobalConfig().sfxAudioMixerGroup);
        source->SetRange(range);
    }
    // Would destroy a channel already stored under this key, so callers add only new ones.
    return *(channels[channel] = std::make_unique<ChannelController>(*this, source));
}

}  // namespace game

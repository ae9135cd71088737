#pragma once

#include "foundation/sound/sound_event_config.h"

namespace engine {
class AudioSource;
}

namespace game {

class ChannelController;

/// Plays sound events on channels, one audio source each. Every operation does nothing for a null event.
class SoundEventReceiver : public Component {
public:
    static void Describe(Schema<SoundEventReceiver>& schema);

    SoundEventReceiver();
    ~SoundEventReceiver() override;

    /// Replaces whatever runs on the event's channel, unless the event is locked there.
    virtual void Play(const SoundEventConfig* soundEvent);
    /// Only when it is the one running on its channel.
    virtual void Stop(const SoundEventConfig* soundEvent);
    /// Starts the event's sequences again at their first clips.
    void Reset(const SoundEventConfig* soundEvent);

    /// Whether the event runs on any channel.
    bool IsPlay(const SoundEventConfig* soundEvent) const;
    /// Whether any channel's own clip sounds; one-shots do not count.
    bool IsPlaying() const;

private:
    void OnCreate() override;
    void SetUpChannels();
    ChannelController& ChannelFor(const SoundEventConfig& soundEvent);
    ChannelController& AddChannel(const SoundChannelConfig* channel, Ref<AudioSource> source);

    Ref<AudioSource> defaultChannelAudioSource;
    OrderedMap<const SoundChannelConfig*, Ref<AudioSource>> channelAudioSources;
    float range = 0;  ///< How far the sources that it adds carry; 0 is everywhere.

    OrderedMap<const SoundChannelConfig*, std::unique_ptr<ChannelController>> channels;  ///< Null is the default.
};

/// A receiver that stays silent.
class FakeSoundEventReceiver : public SoundEventReceiver {
public:
    void Play(const SoundEventConfig*) override {}
    void Stop(const SoundEventConfig*) override {}
};

}  // namespace game

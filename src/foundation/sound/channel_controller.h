#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_event_config.h"

namespace game {

/// One channel of a receiver: it runs one event at a time on its audio source.
class ChannelController {
public:
    /// `receiver` owns this channel and runs its routines.
    ChannelController(Component& receiver, Ref<AudioSource> source) : receiver(receiver), source(source) {}

    void Play(const SoundEventConfig& soundEvent);
    void Stop(const SoundEventConfig& soundEvent);
    void Reset(const SoundEventConfig& soundEvent);

    const SoundEventConfig* ActiveSoundEvent() const { return activeSoundEvent; }
    bool IsPlaying() const { return source->IsPlaying(); }

private:
    Routine Run(const SoundEventConfig* soundEvent);
    /// Replaces the source's clip by one of the event's phase, or by none.
    void EnterPhase(const SoundEventConfig& soundEvent, ClipSetOrderType order);
    const AudioClip* ChooseClip(const ClipSet& set);

    Component& receiver;
    Ref<AudioSource> source;
    OrderedMap<const SoundEventConfig*, float> lockTimes;  ///< Real time until which each is locked.
    OrderedMap<const ClipSet*, size_t> sequenceCounters;   ///< How many clips of each were played.
    const SoundEventConfig* activeSoundEvent = nullptr;
    RoutineHandle routine;
};

}  // namespace game

/*
 * Runs one sound event at a time on one audio source: its one-shots together with the start clip,
 * then the loop, and the ending once it is stopped. Play replaces the running routine, and
 * activeSoundEvent tells Stop whether its event is still the one in charge. Locks and sequence
 * positions outlast the event that set them.
 */
#include "foundation/sound/channel_controller.h"

namespace game {
namespace {

/// Apart from the game's stream, so that what is heard never changes what happens.
struct ClipLottery : RandomGenerator {};

}  // namespace

void ChannelController::Play(const SoundEventConfig& soundEvent) {
    if (lockTimes.ValueOr(&soundEvent, 0) > Time::RealNow()) return;
    routine.Stop();
    routine = receiver.StartRoutine(Run(&soundEvent));
    // Set after the check above, so an event may lock itself: played at 10 with a lockTime of 0.5,
    // it is refused until 10.5.
    for (const LockRule& rule : soundEvent.lockRules) {
        if (rule.eventToLock) lockTimes[rule.eventToLock] = Time::RealNow() + rule.lockTime;
    }
}

void ChannelController::Stop(const SoundEventConfig& soundEvent) {
    if (activeSoundEvent != &soundEvent) return;
    // The ending clip sounds on after the routine has stopped; without an ending the source just
    // loses its clip.
    EnterPhase(soundEvent, ClipSetOrderType::Ending);
    routine.Stop();
    activeSoundEvent = nullptr;
}

void ChannelController::Reset(const SoundEventConfig& soundEvent) {
    for (const ClipSet& set : soundEvent.clipSets) sequenceCounters.erase(&set);
}

Routine ChannelController::Run(const SoundEventConfig* soundEvent) {
    activeSoundEvent = soundEvent->clipSets.empty() ? nullptr : soundEvent;
    if (!activeSoundEvent) co_return;

    for (const ClipSet& set : soundEvent->clipSets) {
        if (set.playType != ClipSetPlayType::OneShot || set.clips.empty()) continue;
        if (const AudioClip* clip = ChooseClip(set)) source->PlayOneShot(*clip, set.volumeScale);
    }
    EnterPhase(*soundEvent, ClipSetOrderType::Start);
    // An event without a start set has no clip here and goes on to its loop at once.
    if (source->Clip() && source->Clip()->Length() > 0) co_await RealSeconds(source->Clip()->Length());
    EnterPhase(*soundEvent, ClipSetOrderType::Loop);
    // A loop keeps the event active until Stop or another Play; without one it is over now.
    if (!source->Clip()) activeSoundEvent = nullptr;
}

void ChannelController::EnterPhase(const SoundEventConfig& soundEvent, ClipSetOrderType order) {
    const ClipSet* set = soundEvent.FindPhase(order);
    source->SetClip(set ? ChooseClip(*set) : nullptr);
    if (!set) return;
    source->SetLoop(order == ClipSetOrderType::Loop);
    source->SetVolume(set->volumeScale);
    source->Play();
}

const AudioClip* ChannelController::ChooseClip(const ClipSet& set) {
    // Both callers pass only sets that have clips, which the remainder below needs.
    const size_t count = set.clips.size();
    // The counter keeps growing and the remainder wraps it: with 3 clips, the counts 0, 1, 2, 3
    // choose clips 0, 1, 2, 0.
    if (set.clipSelectionType == ClipSelectionType::Sequence) return set.clips[sequenceCounters[&set]++ % count];
    return set.clips[static_cast<size_t>(PerRuntime<ClipLottery>().Range(0, static_cast<int>(count)))];
}

}  // namespace game

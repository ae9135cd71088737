/*
 * Binds the fields of sound events to their names in the authored data, and finds the clip set
 * that a channel plays in a given phase. One-shot sets belong to no phase, whatever their order
 * type says; the channel goes through them itself.
 */
#include "foundation/sound/sound_event_config.h"

namespace game {

REGISTER_TYPE(SoundChannelConfig);
REGISTER_TYPE(SoundEventConfig);

void ClipSet::Describe(Schema<ClipSet>& schema) {
    schema.Field("PlayType", &ClipSet::playType);
    schema.Field("OrderType", &ClipSet::orderType);
    schema.Field("VolumeScale", &ClipSet::volumeScale);
    schema.Field("ClipSelectionType", &ClipSet::clipSelectionType);
    schema.Field("Clips", &ClipSet::clips);
}

void LockRule::Describe(Schema<LockRule>& schema) {
    schema.Field("EventToLock", &LockRule::eventToLock);
    schema.Field("LockTime", &LockRule::lockTime);
}

void SoundEventConfig::Describe(Schema<SoundEventConfig>& schema) {
    schema.Field("SoundChannel", &SoundEventConfig::soundChannel);
    schema.Field("ClipSets", &SoundEventConfig::clipSets);
    schema.Field("LockRules", &SoundEventConfig::lockRules);
}

const ClipSet* SoundEventConfig::FindPhase(ClipSetOrderType order) const {
    // Sets without clips are passed over, so an empty one does not hide a later one, and the
    // channel can choose a clip without checking.
    const auto found = std::ranges::find_if(clipSets, [order](const ClipSet& set) {
        return set.playType == ClipSetPlayType::Default && set.orderType == order && !set.clips.empty();
    });
    // Points into clipSets, so it holds only while that vector is left unchanged.
    return found == clipSets.end() ? nullptr : &*found;
}

}  // namespace game

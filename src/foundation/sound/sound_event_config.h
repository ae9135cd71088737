#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/prelude.h"

namespace game {

class SoundEventConfig;

enum class ClipSetPlayType { Default = 0, OneShot = 10 };
DESCRIBE_ENUM(ClipSetPlayType, Default, OneShot);

enum class ClipSetOrderType { Start = 0, Loop = 10, Ending = 20 };
DESCRIBE_ENUM(ClipSetOrderType, Start, Loop, Ending);

enum class ClipSelectionType { Random = 0, Sequence = 10 };
DESCRIBE_ENUM(ClipSelectionType, Random, Sequence);

/// Clips of which one is chosen each time.
struct ClipSet {
    static void Describe(Schema<ClipSet>& schema);

    ClipSetPlayType playType = ClipSetPlayType::Default;
    ClipSetOrderType orderType = ClipSetOrderType::Start;
    float volumeScale = 1;
    ClipSelectionType clipSelectionType = ClipSelectionType::Random;
    std::vector<const AudioClip*> clips;
};

/// Silences an event on the channel for a while.
struct LockRule {
    static void Describe(Schema<LockRule>& schema);

    const SoundEventConfig* eventToLock = nullptr;
    float lockTime = 0;  ///< Real seconds.
};

/// Its identity names a channel.
class SoundChannelConfig : public Asset {};

/// An authored sound effect, which a `SoundEventReceiver` plays.
class SoundEventConfig : public Asset {
public:
    static void Describe(Schema<SoundEventConfig>& schema);

    /// The first set of that order that has clips and is no one-shot; null when there is none.
    const ClipSet* FindPhase(ClipSetOrderType order) const;

    const SoundChannelConfig* soundChannel = nullptr;  ///< Null for the receiver's default channel.
    std::vector<ClipSet> clipSets;
    std::vector<LockRule> lockRules;
};

}  // namespace game

/*
 * Plays a list of clips in turn through the music controller and polls the audio source to notice
 * when each has ended. After the last clip it begins again with the first.
 */
#include "foundation/sound/auto_music_changer.h"

namespace game {
namespace {

constexpr float kCheckInterval = 1.5f;  ///< Real seconds.

/// Apart from the game's stream, so that what is heard never changes what happens.
struct TrackLottery : RandomGenerator {};

}  // namespace

REGISTER_TYPE(AutoMusicChanger);

void AutoMusicChanger::Describe(Schema<AutoMusicChanger>& schema) {
    schema.Field("source", &AutoMusicChanger::source);
    schema.Field("musicController", &AutoMusicChanger::musicController);
    schema.Field("musicClips", &AutoMusicChanger::musicClips);
    schema.Field("currentClipIndex", &AutoMusicChanger::currentClipIndex);
}

void AutoMusicChanger::OnStart() {
    // The routine indexes the list without a check, so an empty one must not get that far.
    if (!musicController || musicClips.empty()) return SetEnabled(false);
    if (!source) source = musicController->MusicSource();
    StartRoutine(PlayInTurn());
}

Routine AutoMusicChanger::PlayInTurn() {
    const int count = static_cast<int>(musicClips.size());
    if (currentClipIndex < 0) currentClipIndex = PerRuntime<TrackLottery>().Range(0, count);
    for (;; ++currentClipIndex) {
        if (currentClipIndex >= count) currentClipIndex = 0;
        musicController->SetNewMusic(musicClips[static_cast<size_t>(currentClipIndex)]);
        // Waits before the first check, because the controller may still be fading when
        // SetNewMusic returns, and a source not yet playing would pass for a finished clip.
        do {
            co_await RealSeconds(kCheckInterval);
        } while (source->IsPlaying());
    }
}

}  // namespace game

#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/sound/audio_controller.h"

namespace game {

/// A playlist: moves on to its next clip whenever the music source has stopped.
class AutoMusicChanger : public Component {
public:
    static void Describe(Schema<AutoMusicChanger>& schema);

private:
    void OnStart() override;
    Routine PlayInTurn();

    Ref<AudioSource> source;
    Ref<AudioController> musicController;
    std::vector<const AudioClip*> musicClips;
    int currentClipIndex = -1;  ///< Negative starts at a random clip.
};

}  // namespace game

/*
 * Ties the choice of music to the lifetime of one component.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/prelude.h"

namespace game {

/// Gives a scene its music.
class MusicChanger : public Component {
public:
    static void Describe(Schema<MusicChanger>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override;

    // Null plays the default music.
    const AudioClip* musicClip = nullptr;
    // When false, the music stays as it is after the component has gone.
    bool defaultWhenDestroyed = true;
};

}  // namespace game

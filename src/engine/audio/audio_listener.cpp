/*
 * The listener that was enabled last is the one the mixer uses.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_mixer.h"

namespace engine {

REGISTER_TYPE(AudioListener);

void AudioListener::OnEnable() {
    AudioMixer::Instance().listener = this;
}

}  // namespace engine

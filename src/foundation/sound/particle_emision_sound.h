#pragma once

#include "foundation/sound/sound_event_receiver.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Keeps an event running for as long as the particle system on its object emits.
class ParticleEmisionSound : public Component {
public:
    static void Describe(Schema<ParticleEmisionSound>& schema);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void SetPlaying(bool playing);

    Ref<SoundEventReceiver> soundEventReceiver;
    const SoundEventConfig* emittingSound = nullptr;

    Ref<ParticleSystem> particle;
    bool isEmittingSoundPlaying = false;
};

}  // namespace game

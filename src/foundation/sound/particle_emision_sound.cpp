/*
 * Checks in each late update whether the particle system on its object emits, and starts or stops
 * a sound event to match.
 */
#include "foundation/sound/particle_emision_sound.h"

#include "engine/render/particle_system.h"

namespace game {

REGISTER_TYPE(ParticleEmisionSound);

void ParticleEmisionSound::Describe(Schema<ParticleEmisionSound>& schema) {
    schema.Field("soundEventReceiver", &ParticleEmisionSound::soundEventReceiver).Required();
    schema.Field("emittingSound", &ParticleEmisionSound::emittingSound);
}

void ParticleEmisionSound::OnCreate() {
    particle = GetComponent<ParticleSystem>();
}

void ParticleEmisionSound::OnLateUpdate() {
    SetPlaying(particle->IsEmissionEnabled());
}

void ParticleEmisionSound::OnDisable() {
    // No updates come while the component is disabled, so a running loop would otherwise go on
    // sounding.
    SetPlaying(false);
}

void ParticleEmisionSound::SetPlaying(bool playing) {
    // Lets only changes through; playing the event anew each frame would keep restarting it.
    if (playing == isEmittingSoundPlaying || !soundEventReceiver) return;
    isEmittingSoundPlaying = playing;
    if (playing) {
        soundEventReceiver->Play(emittingSound);
    } else {
        soundEventReceiver->Stop(emittingSound);
    }
}

}  // namespace game

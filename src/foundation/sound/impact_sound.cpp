/*
 * Plays a sound on a collision if the object is at least minDistanceToNext from where it last
 * sounded, or from where it started.
 */
#include "foundation/sound/impact_sound.h"

#include "foundation/game.h"
#include "foundation/sound/sound_event_receiver.h"

namespace game {

REGISTER_TYPE(ImpactSound);

void ImpactSound::Describe(Schema<ImpactSound>& schema) {
    schema.Field("hitSound", &ImpactSound::hitSound);
    schema.Field("minDistanceToNext", &ImpactSound::minDistanceToNext);
}

void ImpactSound::OnStart() {
    lastPosition = Object().Position();
}

void ImpactSound::OnCollisionEnter(const Collision&) {
    if (Distance(Object().Position(), lastPosition) < minDistanceToNext) return;
    // Kept only for hits that sound, so small moves add up: at a minimum of 0.1, steps of 0.04 in
    // one direction sound at the third.
    lastPosition = Object().Position();
    Game::GlobalSoundEventReceiver().Play(hitSound);
}

}  // namespace game

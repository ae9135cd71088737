#pragma once

#include "foundation/sound/sound_event_config.h"

namespace game {

/// Sounds the collisions of a rigid body, but not those of one that rattles on the spot.
class ImpactSound : public Component {
public:
    static void Describe(Schema<ImpactSound>& schema);

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision&) override;

    const SoundEventConfig* hitSound = nullptr;
    float minDistanceToNext = 0.1f;

    Vec3 lastPosition;
};

}  // namespace game

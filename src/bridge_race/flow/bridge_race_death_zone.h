#pragma once

#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class SoundEventConfig;

/// The trigger under the islands. A racer that falls into it is out.
class BridgeRaceDeathZone : public Component {
public:
    static void Describe(Schema<BridgeRaceDeathZone>& schema);

    /// Leaves the camera where it is, and offers a restart.
    void KillPlayer();
    /// Takes the bot out of the race, and gives its slots to the player.
    void KillBot(SceneObject& bot);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<VirtualCamera> virtualCamera;
    const SoundEventConfig* fallSound = nullptr;
};

}  // namespace game

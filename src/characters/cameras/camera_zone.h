#pragma once

#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BackPackPanel;
class TriggerRelay;

/// Switches to a camera of its own while the player stands in its trigger volume.
class CameraZone : public Component {
public:
    static void Describe(Schema<CameraZone>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnUnitEnter(TriggerRelay& relay, Collider& other);
    void OnUnitExit(TriggerRelay& relay, Collider& other);

    Ref<VirtualCamera> camera;
    int priority = 20;
    Ref<Collider> triggerCollider;

    Ref<TriggerRelay> triggerRelay;
    Ref<BackPackPanel> backPackPanel;
};

}  // namespace game

#pragma once

#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class PlayerMovement;

/// With the developer tools on, the key C hands the joystick and the camera to the next racer.
class BridgeDebugHelper : public Component {
public:
    static void Describe(Schema<BridgeDebugHelper>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<VirtualCamera> cam;
    std::vector<Ref<PlayerMovement>> players;

    size_t current = 0;
};

}  // namespace game

#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Beside the real camera: gives it the shot of the live virtual camera, and blends over when another goes live.
class CameraDirector : public Component {
public:
    Ref<VirtualCamera> Live() const { return live; }
    bool IsBlending() const { return blendLeft > 0; }

private:
    class Driver;

    void OnEnable() override;

    void Step();
    void SwitchTo(VirtualCamera& next);
    void Show(const Shot& shot);

    Ref<VirtualCamera> live;
    std::optional<Shot> shown;
    Shot blendFrom;
    Ref<VirtualCamera> outgoing;  ///< While it is enabled, the blend starts from its moving shot.
    float blendLeft = 0;          ///< Seconds.
};

}  // namespace engine

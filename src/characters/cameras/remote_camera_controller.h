#pragma once

#include "foundation/prelude.h"

namespace game {

/// The record of the remote key "cameraData".
struct RemoteCameraData {
    static void Describe(Schema<RemoteCameraData>& schema);

    bool useRemoteCamera = true;
    float followOffsetX = 0;
    float followOffsetY = 0;
    float followOffsetZ = 0;
};

/// Lets the remote configuration move the camera that follows the player.
class RemoteCameraController {
public:
    void OnOrvaneInitialized();
    /// Applies the offset to the scene.
    void WorkWithCamera() const;

private:
    std::optional<RemoteCameraData> remoteData;
};

}  // namespace game

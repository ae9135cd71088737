/*
 * Keeps a camera offset read from the remote configuration and, on request, gives it to the camera
 * that follows the player. OnOrvaneInitialized has to fill the record first, or WorkWithCamera
 * changes nothing.
 */
#include "characters/cameras/remote_camera_controller.h"

#include "characters/upgrades/user_unit.h"
#include "engine/camera/virtual_camera.h"
#include "interface/sdk/orvane.h"

namespace game {

void RemoteCameraData::Describe(Schema<RemoteCameraData>& schema) {
    schema.Field("useRemoteCamera", &RemoteCameraData::useRemoteCamera);
    schema.Field("followOffsetX", &RemoteCameraData::followOffsetX);
    schema.Field("followOffsetY", &RemoteCameraData::followOffsetY);
    schema.Field("followOffsetZ", &RemoteCameraData::followOffsetZ);
}

void RemoteCameraController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::cameraData, remoteData);
}

void RemoteCameraController::WorkWithCamera() const {
    const Ref<UserUnit> player = FindComponent<UserUnit>();
    if (!remoteData || !remoteData->useRemoteCamera || !player) return;
    for (const Ref<VirtualCamera>& camera : FindComponents<VirtualCamera>()) {
        // Follow is compared by object identity, and the search ends at the first match, so
        // further cameras on the player keep their offsets.
        if (camera->Follow() != &player->Object()) continue;
        camera->SetFollowOffset({remoteData->followOffsetX, remoteData->followOffsetY, remoteData->followOffsetZ});
        return;
    }
}

}  // namespace game

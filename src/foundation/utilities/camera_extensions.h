#pragma once

#include "foundation/prelude.h"

/// Moving a camera over horizontal ground.
namespace game::CameraExtensions {

/// Where the camera must stand to look at the point from its present direction and distance. Its own position when
/// it does not look toward the point's level; zero without a camera.
Vec3 GetReposCameraPosition(Ref<SceneObject> camera, Vec3 newLookPosition);
void ReposCamera(Ref<SceneObject> camera, Vec3 newLookPosition);

/// Where the ray meets the plane y = 0; zero when it misses.
Vec3 GetGroundCameraPosition(const Ray& ray);
Vec3 GetGroundCameraPosition(Ref<SceneObject> camera);

}  // namespace game::CameraExtensions

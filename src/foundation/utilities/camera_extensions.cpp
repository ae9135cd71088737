/*
 * Finds where a camera's line of sight meets a level plane, and where the camera must stand to
 * look at a given point without turning.
 */
#include "foundation/utilities/camera_extensions.h"

namespace game {

Vec3 CameraExtensions::GetReposCameraPosition(Ref<SceneObject> camera, Vec3 newLookPosition) {
    if (!camera) return kZero;
    const Ray view{camera->Position(), camera->Forward()};
    const std::optional<float> distance = view.DistanceToLevel(newLookPosition.y);
    // Steps back from the point along the view, which keeps the camera's height: looking straight
    // down from height 10, the point (5, 0, 5) gives (5, 10, 5). A view that does not meet the
    // level leaves the camera in place.
    return distance ? newLookPosition - view.direction * *distance : view.origin;
}

void CameraExtensions::ReposCamera(Ref<SceneObject> camera, Vec3 newLookPosition) {
    if (camera) camera->SetPosition(GetReposCameraPosition(camera, newLookPosition));
}

Vec3 CameraExtensions::GetGroundCameraPosition(const Ray& ray) {
    const std::optional<float> distance = ray.DistanceToLevel(0);
    // A view that misses the ground gives zero, as a null camera does.
    return distance ? ray.At(*distance) : kZero;
}

Vec3 CameraExtensions::GetGroundCameraPosition(Ref<SceneObject> camera) {
    return camera ? GetGroundCameraPosition(Ray{camera->Position(), camera->Forward()}) : kZero;
}

}  // namespace game

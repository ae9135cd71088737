/*
 * Checks after each update whether an enabled mesh on or below the object touches the main
 * camera's frustum, and notifies the object only when the answer changes.
 */
#include "engine/render/visibility_notifier.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

REGISTER_TYPE(VisibilityNotifier);

void VisibilityNotifier::OnLateUpdate() {
    if (IsInView() == visible) return;
    visible = !visible;
    Object().Notify(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

bool VisibilityNotifier::IsInView() const {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera everything counts as out of view.
    if (!camera) return false;
    const Frustum frustum(camera->View().worldToClip);
    return std::ranges::any_of(Object().GetComponentsInChildren<MeshRenderer>(), [&](const Ref<MeshRenderer>& mesh) {
        return mesh->IsActiveAndEnabled() && frustum.Touches(mesh->WorldBounds());
    });
}

}  // namespace engine

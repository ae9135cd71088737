/*
 * Turns a pinch into camera zoom, by height, by lens or both. The touch catcher's events keep the
 * last position of each finger in activePointers, and a drag with exactly two fingers down passes
 * the change in their distance to Zoom as a share of the screen's diagonal. SlideMoveCamera reads
 * CurrentZoomFactor to hold its own movement at the zoom limits.
 */
#include "quests/world_map/camera/camera_zoom_from_ui.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/screen.h"
#include "quests/world_map/camera/back_event_trigger.h"

namespace game {

REGISTER_TYPE(CameraZoomFromUI);

void CameraZoomFromUI::Describe(Schema<CameraZoomFromUI>& schema) {
    schema.Field("moveZoom", &CameraZoomFromUI::moveZoom);
    schema.Field("moveZoomStrength", &CameraZoomFromUI::moveZoomStrength);
    schema.Field("minY", &CameraZoomFromUI::minY);
    schema.Field("maxY", &CameraZoomFromUI::maxY);
    schema.Field("ortoZoom", &CameraZoomFromUI::ortoZoom);
    schema.Field("ortoZoomStrength", &CameraZoomFromUI::ortoZoomStrength);
    schema.Field("ortoMinSize", &CameraZoomFromUI::ortoMinSize);
    schema.Field("ortoMaxSize", &CameraZoomFromUI::ortoMaxSize);
}

void CameraZoomFromUI::OnCreate() {
    virtualCamera = GetComponent<VirtualCamera>();
    // The scene must hold a BackEventTrigger by the time this is created.
    BackEventTrigger& catcher = *FindComponent<BackEventTrigger>();
    catcher.PointerDown.Subscribe(this, &CameraZoomFromUI::OnPointerDown);
    catcher.PointerUp.Subscribe(this, &CameraZoomFromUI::OnPointerUp);
    catcher.Drag.Subscribe(this, &CameraZoomFromUI::OnDrag);
}

float CameraZoomFromUI::CurrentZoomFactor() const {
    // Height alone decides, so zooming by the lens leaves this as it is. Height 15 between 10 and
    // 20 gives 0.5.
    return InverseLerp(minY, maxY, Object().Position().y);
}

void CameraZoomFromUI::OnPointerDown(const PointerEvent& event) {
    if (IsEnabled()) activePointers[event.pointerId] = event.position;
}

void CameraZoomFromUI::OnPointerUp(const PointerEvent& event) {
    activePointers.erase(event.pointerId);  // Also while disabled, or the finger would stay down for good.
}

void CameraZoomFromUI::OnDrag(const PointerEvent& event) {
    if (!IsEnabled() || !activePointers.contains(event.pointerId)) return;
    activePointers[event.pointerId] = event.position;
    if (activePointers.size() != 2) return;
    for (const auto& [id, other] : activePointers) {
        if (id == event.pointerId) continue;
        // An event moves one finger, so the other stands at its last known place. Going from 100
        // to 120 pixels apart gives 20, which on a diagonal of 2000 is a factor of 0.01.
        const float spread = Distance(other, event.position) - Distance(other, event.position - event.delta);
        Zoom(spread / Length(Screen::Size()));
    }
}

void CameraZoomFromUI::Zoom(float deltaFactor) {
    if (deltaFactor == 0) return;
    if (moveZoom) ZoomByMoving(deltaFactor);
    if (ortoZoom && virtualCamera) ZoomByLens(deltaFactor);
}

void CameraZoomFromUI::ZoomByMoving(float deltaFactor) {
    const bool inward = deltaFactor > 0;
    const Ray way{Object().Position(), inward ? Object().Forward() : -Object().Forward()};
    // Only the limit ahead is tested, so a camera at one limit can still move away from it.
    if (inward ? way.origin.y <= minY : way.origin.y >= maxY) return;
    const float step = std::abs(moveZoomStrength * deltaFactor);
    // The step ends where the view axis meets the limit. Looking straight down from height 11 with
    // minY 10, a step of 3 is cut to 1. If the axis never meets that height, the full step is
    // taken.
    Object().SetPosition(way.At(std::min(step, way.DistanceToLevel(inward ? minY : maxY).value_or(step))));
}

void CameraZoomFromUI::ZoomByLens(float deltaFactor) {
    // A smaller size shows less of the world, hence the minus. From 15, a factor of 0.1 at
    // strength 30 gives 12; 0.2 would give 9 and is held at a minimum of 10.
    const float size = virtualCamera->OrthographicSize() - ortoZoomStrength * deltaFactor;
    virtualCamera->SetOrthographicSize(std::clamp(size, ortoMinSize, ortoMaxSize));
}

}  // namespace game

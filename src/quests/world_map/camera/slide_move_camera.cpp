/*
 * Slides the map camera with the fingers, lets it coast after release and draws it back into its
 * bounds. Drags only set currentVelocity, which is a shift per frame. OnUpdate applies it, then
 * stores and clears it while a finger is down, or damps it towards zero when none is. Lifting the
 * last finger replaces it with the average of the stored shifts.
 */
#include "quests/world_map/camera/slide_move_camera.h"

#include <numeric>

#include "engine/core/screen.h"
#include "interface/panels/ui_extensions.h"
#include "quests/world_map/camera/back_event_trigger.h"
#include "quests/world_map/camera/camera_zoom_from_ui.h"

namespace game {
namespace {

constexpr size_t kRememberedMoves = 4;
constexpr float kLongestTap = 0.03f;  ///< Pixels.
constexpr float kZoomLimitMargin = 0.01f;

}  // namespace

REGISTER_TYPE(SlideMoveCamera);

void SlideMoveCamera::Describe(Schema<SlideMoveCamera>& schema) {
    schema.Field("moveSpeed", &SlideMoveCamera::moveSpeed);
    schema.Field("inertiaSmoothDamp", &SlideMoveCamera::inertiaSmoothDamp);
    schema.Field("bounds", &SlideMoveCamera::bounds).Required();
    schema.Field("elasticDistance", &SlideMoveCamera::elasticDistance);
    schema.Field("cameraZoomFrom", &SlideMoveCamera::cameraZoomFrom);
}

void SlideMoveCamera::OnCreate() {
    BackEventTrigger& catcher = *FindComponent<BackEventTrigger>();
    catcher.PointerDown.Subscribe(this, &SlideMoveCamera::OnPointerDown);
    catcher.PointerUp.Subscribe(this, &SlideMoveCamera::OnPointerUp);
    catcher.Drag.Subscribe(this, &SlideMoveCamera::OnDrag);
}

void SlideMoveCamera::OnPointerDown(const PointerEvent& event) {
    if (IsEnabled() && !activeTouches.contains(event.pointerId)) activeTouches[event.pointerId] = {event.position};
}

void SlideMoveCamera::OnDrag(const PointerEvent& event) {
    TouchInfo* touch = activeTouches.Find(event.pointerId);
    if (!IsEnabled() || !touch) return;
    touch->pathLength += Distance(touch->position, event.position);
    currentVelocity = MoveForDrag(touch->position, event.position);
    touch->position = event.position;
}

void SlideMoveCamera::OnPointerUp(const PointerEvent& event) {
    const TouchInfo* touch = activeTouches.Find(event.pointerId);
    if (!touch) return;
    // Taken before the erase, which removes the touch's entry and changes the count. A tap needs
    // its finger to be the only one down.
    const bool wasTap = activeTouches.size() == 1 && touch->pathLength < kLongestTap;
    activeTouches.erase(event.pointerId);  // Also while disabled, or the finger would stay down for good.
    if (!IsEnabled()) return;
    if (wasTap) OnClick.Invoke(event);
    if (activeTouches.empty()) EndUserInput();
}

void SlideMoveCamera::EndUserInput() {
    const Vec3 sum = std::accumulate(deltaCache.begin(), deltaCache.end(), kZero);
    // Frames in which the finger rested are stored as zero, so a pause before release slows the
    // coasting: shifts of 3, 1, 0 and 0 give 1. The cache is empty if no update ran during the
    // touch.
    currentVelocity = deltaCache.empty() ? kZero : sum / static_cast<float>(deltaCache.size());
    deltaCache.clear();
}

Vec3 SlideMoveCamera::MoveForDrag(Vec2 from, Vec2 to) const {
    const std::optional<Vec3> groundFrom = UIExtensions::ScreenPointToWorldPlane(from, kZero);
    const std::optional<Vec3> groundTo = UIExtensions::ScreenPointToWorldPlane(to, kZero);
    // The camera goes against the finger by the ground distance it covered, so the ground seems to
    // follow the finger.
    if (groundFrom && groundTo) return Flat(*groundFrom - *groundTo);
    // If either point misses the ground, the share of the screen counts: a tenth of the width to
    // the left at moveSpeed 20 moves the camera by 2 along x.
    const Vec2 move = (from - to) / Screen::Size() * moveSpeed;
    return {move.x, 0, move.y};
}

void SlideMoveCamera::OnUpdate() {
    if (!IsPinchAtLimit()) ApplyMove();
    if (activeTouches.empty()) {
        currentVelocity =
            SmoothDamp(currentVelocity, kZero, currentVelocitySmoothDamp, inertiaSmoothDamp, Time::Delta());
        return;
    }
    // The newest shift goes to the front, so the one dropped from the back is the oldest.
    deltaCache.insert(deltaCache.begin(), currentVelocity);
    if (deltaCache.size() > kRememberedMoves) deltaCache.pop_back();
    // A drag sets this anew. Without the reset, a resting finger would keep the map sliding.
    currentVelocity = kZero;
}

bool SlideMoveCamera::IsPinchAtLimit() const {
    if (!cameraZoomFrom || activeTouches.size() <= 1) return false;
    const float zoom = cameraZoomFrom->CurrentZoomFactor();
    // With heights from 10 to 20, this holds below 10.1 and above 19.9.
    return zoom < kZoomLimitMargin || zoom > 1 - kZoomLimitMargin;
}

Vec3 SlideMoveCamera::Stretch(Vec3 from, Vec3 to) const {
    const Vec3 edge = bounds.ClosestPoint(to);
    const float outsideBefore = Distance(from, bounds.ClosestPoint(from));
    const float outside = Distance(to, edge);
    // Moves inside the bounds or back towards them aren't resisted. Past this point outside is
    // above 0, so the direction from the edge is defined.
    if (outside <= outsideBefore) return to;
    const float give = 1 - Clamp01(outside / elasticDistance);
    // The further out, the less gives way. From the edge to 5 outside with elasticDistance 10,
    // give is 0.5 and the camera ends 1.25 outside; from 10 on it gets no further out than it was.
    return edge + Normalized(to - edge) * LerpUnclamped(outsideBefore, outside, give * give);
}

void SlideMoveCamera::ApplyMove() {
    const Vec3 from = Object().Position();
    const Vec3 to = from + currentVelocity;
    Vec3 position = Stretch(from, to);
    if (activeTouches.empty() && !bounds.Contains(to)) {
        const Vec3 edge = bounds.ClosestPoint(to);
        // Keeps only the part of the movement that runs along the edge, so coasting doesn't push
        // outwards against the pull back.
        currentVelocity = edge - bounds.ClosestPoint(from);
        position = SmoothDamp(position, edge, backVelocity, inertiaSmoothDamp, Time::Delta());
    } else {
        // The next pull back then starts from rest, not with the speed of an earlier one.
        backVelocity = kZero;
    }
    Object().SetPosition(position);
}

}  // namespace game

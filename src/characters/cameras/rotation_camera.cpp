/*
 * Turns its object about a pivot while keeping its distance and facing the pivot. Input goes from
 * OnUpdate into one tracked press, which either turns the camera steadily by its place on the
 * screen or by its movement. What the press hit at its start helps to choose between the two. Both
 * ways end in Orbit, which limits the pitch, and Place, which the return to the start rotation
 * also uses.
 */
#include "characters/cameras/rotation_camera.h"

#include "engine/core/screen.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"

namespace game {

namespace {

constexpr float kReturnSpeed = 90;  ///< Degrees a second.
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// counts rotations within about 0.16 degrees as equal.
constexpr float kSameRotation = 0.999999f;

}  // namespace

REGISTER_TYPE(RotationCameraSettings);
REGISTER_TYPE(RotationCamera);

void RotationCameraSettings::Describe(Schema<RotationCameraSettings>& schema) {
    schema.Field("rotationPoint", &RotationCameraSettings::rotationPoint);
    schema.Field("rotationSpeed", &RotationCameraSettings::rotationSpeed);
    schema.Field("screenInnerEdge", &RotationCameraSettings::screenInnerEdge);
    schema.Field("screenOuterEdge", &RotationCameraSettings::screenOuterEdge);
    schema.Field("screenOffset", &RotationCameraSettings::screenOffset);
    schema.Field("clampRotationX", &RotationCameraSettings::clampRotationX);
    schema.Field("manualModeSpeed", &RotationCameraSettings::manualModeSpeed);
}

void RotationCamera::Describe(Schema<RotationCamera>& schema) {
    schema.Field("mode", &RotationCamera::mode);
    schema.Field("rotationPointTransform", &RotationCamera::rotationPointTransform);
    schema.Field("rotationCameraSettings", &RotationCamera::rotationCameraSettings).Required();
    schema.Field("currentRotationCameraSettings", &RotationCamera::currentRotationCameraSettings);
    schema.Field("hitMask", &RotationCamera::hitMask);
    schema.Field("skipTags", &RotationCamera::skipTags);
    schema.Field("StopUpdateCamera", &RotationCamera::StopUpdateCamera);
    schema.Field("AllowUserRotation", &RotationCamera::AllowUserRotation);
    schema.Operation("SetStopUpdateCamera", &RotationCamera::SetStopUpdateCamera);
    schema.Operation("RotateToStartPosition", &RotationCamera::RotateToStartPosition);
}

const RotationCameraSettings& RotationCamera::RotationCameraSettings() const {
    return currentRotationCameraSettings ? *currentRotationCameraSettings : *rotationCameraSettings;
}

// In the mixed mode the last accepted press decides: on a hit the camera turns steadily, on a miss
// it follows the drag.
bool RotationCamera::IsInManualMode() const {
    return mode == RotationMode::Manual || (mode == RotationMode::AutoOnHitAndManual && !hasHit);
}

void RotationCamera::OnCreate() {
    startRotation = Object().Rotation();
}

void RotationCamera::OnUpdate() {
    if (StopUpdateCamera) return;
    // This runs before the input is read, so a new press starts to turn the camera one frame
    // later, and the frame of a release still turns it once.
    if (press && !IsInManualMode()) UpdateAutoRotate(press->position, Time::Delta());

    const InputInfo input = InputInfo::GetAnyFirst();
    if (input.InputDounValue) {
        PressDown(input);
    } else if (input.InputHoldValue) {
        OnDrag(input);
    } else if (input.InputUpValue) {
        OnPointerUp(input);
    }
}

void RotationCamera::PressDown(const InputInfo& input) {
    const Vec2 point(input.InputPosition);
    // A different finger is let through and takes over the press, after which the earlier finger's
    // drags and release are ignored.
    if (IsOutOfEdge(point) || (press && press->touchId == input.Id)) return;
    press = Press{input.Id, point};
    // Tested once per press, so dragging onto or off an object doesn't change how the camera
    // turns.
    hasHit = Hits(point);
}

void RotationCamera::OnDrag(const InputInfo& input) {
    if (!press || press->touchId != input.Id) return;
    // The position is stored even when no manual turn follows, since the steady turn reads it and
    // the next drag is measured from it.
    const Vec2 previous = std::exchange(press->position, Vec2(input.InputPosition));
    // In Manual mode a press that hit something turns nothing, as the steady turn is off there
    // too.
    if (mode != RotationMode::Auto && !hasHit) UpdateManualRotate(press->position, previous);
}

void RotationCamera::OnPointerUp(const InputInfo& input) {
    if (press && press->touchId == input.Id) press.reset();
}

void RotationCamera::UpdateAutoRotate(Vec2 point, float deltaTime) {
    if (!AllowUserRotation) return;
    const auto& settings = RotationCameraSettings();
    const Vec2 centre = Screen::Size() / 2.0f + settings.screenOffset;
    const Vec2 offset = point - centre;
    const auto step = [&](int axis) {
        // On a screen 1000 wide without an offset, x = 800 lies 300 from the centre at 500, a
        // reach of 0.6. With edges 0.2 and 1 the deflection is 0.5, half of rotationSpeed.
        const float reach = std::abs(offset[axis]) / centre[axis];
        const float deflection = InverseLerp(settings.screenInnerEdge[axis], settings.screenOuterEdge[axis], reach);
        return deflection * settings.rotationSpeed[axis] * deltaTime;
    };
    Orbit(offset.x <= 0 ? step(0) : -step(0), offset.y >= 0 ? step(1) : -step(1));
}

void RotationCamera::UpdateManualRotate(Vec2 current, Vec2 previous) {
    if (!AllowUserRotation || IsOutOfEdge(current)) return;
    // Dividing by the screen size makes the turn independent of resolution: 100 pixels of 1000 at
    // a speed of 180 turn by 18 degrees.
    const Vec2 turn = (current - previous) / Screen::Size() * RotationCameraSettings().manualModeSpeed;
    Orbit(turn.x, -turn.y);
}

bool RotationCamera::IsOutOfEdge(Vec2 point) const {
    return IsOutOfEdgeRelative(point / Screen::Size());
}

bool RotationCamera::IsOutOfEdgeRelative(Vec2 point) const {
    const Vec2 outer = RotationCameraSettings().screenOuterEdge;
    // The limit is mirrored: an outer edge of 0.9 admits shares from 0.1 to 0.9, and one axis
    // outside is enough to reject the point.
    return glm::any(glm::lessThan(point, 1.0f - outer) || glm::greaterThan(point, outer));
}

void RotationCamera::RotateToStartPosition() {
    // Two returns running at once would each turn the camera in the same frame.
    StopAllRoutines();
    StartRoutine(ReturnToStart());
}

Routine RotationCamera::ReturnToStart() {
    // Measured once, so the whole return keeps this radius, while Place reads the pivot anew each
    // frame.
    const float distance = Distance(Object().Position(), Pivot());
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    while (std::abs(glm::dot(Object().Rotation(), startRotation)) <= kSameRotation) {
        Place(RotateTowards(Object().Rotation(), startRotation, Time::Delta() * kReturnSpeed), distance);
        co_await NextFrame();
    }
}

bool RotationCamera::Hits(Vec2 point) const {
    const Ref<Camera> camera = Camera::Main();
    const auto hit =
        camera ? Physics::Raycast(camera->ScreenPointToRay(point), Physics::kEndless, hitMask) : std::nullopt;
    // One ray is cast, so a hit on a skipped tag counts as a miss even if another object lies
    // behind it. Without a main camera nothing is hit.
    return hit && std::ranges::find(skipTags, hit->collider->Object().Tag()) == skipTags.end();
}

Vec3 RotationCamera::Pivot() const {
    return rotationPointTransform ? rotationPointTransform->Position() : RotationCameraSettings().rotationPoint;
}

void RotationCamera::Orbit(float yaw, float pitch) {
    const Vec2 range = RotationCameraSettings().clampRotationX;
    const Vec3 angles = EulerAngles(Object().Rotation());
    // The pitch is made signed for the clamp: with a range of -20 to 60, an angle of 350 reads as
    // -10, and a pitch of -15 stops at -20.
    const float newPitch = glm::clamp(DeltaAngle(0, angles.x) + pitch, range.x, range.y);
    Place(Euler(newPitch, angles.y + yaw, angles.z), Distance(Object().Position(), Pivot()));
}

void RotationCamera::Place(Quat rotation, float distance) {
    // The rotation must be set first, because Forward on the next line depends on it.
    Object().SetRotation(rotation);
    Object().SetPosition(Pivot() - Object().Forward() * distance);
}

}  // namespace game

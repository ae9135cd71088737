/*
 * Moves virtual cameras toward the objects they follow and look at, and gives the resulting pose
 * and lens as a Shot. Track works out the goals and Approach damps the way to them. Enabling
 * appends a camera to the runtime's EnabledCameras list, whose order settles ties of priority.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/target_group.h"
#include "engine/core/screen.h"
#include "engine/core/system.h"

namespace engine {
namespace {

TargetGroup::Sphere SphereOf(const SceneObject& target) {
    const Ref<TargetGroup> group = target.GetComponent<TargetGroup>();
    return group ? group->BoundingSphere() : TargetGroup::Sphere{target.Position()};
}

/// The same at any frame rate: a hundredth of the way is left after `damping` seconds.
Vec3 Approach(Vec3 from, Vec3 to, float damping, float seconds) {
    // With damping 1, a step of 0.5 seconds leaves 0.01^0.5 = 0.1 of the way; two such steps leave
    // 0.01, as one full second does.
    constexpr float kLeft = 0.01f;
    return damping > 0 ? Lerp(to, from, std::pow(kLeft, seconds / damping)) : to;
}

}  // namespace

Shot Shot::Blend(const Shot& from, const Shot& to, float t) {
    // Angle by angle, which keeps the horizon level all the way.
    const Vec3 start = EulerAngles(from.rotation), end = EulerAngles(to.rotation);
    // Angles wrap: a plain Lerp from 350 to 10 degrees would swing back through 180.
    const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
    return {Lerp(from.position, to.position, t), Euler(start + turn * t), Lerp(from.fieldOfView, to.fieldOfView, t),
            Lerp(from.orthographicSize, to.orthographicSize, t)};
}

REGISTER_TYPE(VirtualCamera);

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::priority);
    schema.Field("blendTime", &VirtualCamera::blendTime);
    schema.Field("follow", &VirtualCamera::follow);
    schema.Field("followOffset", &VirtualCamera::followOffset);
    schema.Field("turnsWithTarget", &VirtualCamera::turnsWithTarget);
    schema.Field("followDamping", &VirtualCamera::followDamping);
    schema.Field("framing", &VirtualCamera::framing);
    schema.Field("lookAt", &VirtualCamera::lookAt);
    schema.Field("lookOffset", &VirtualCamera::lookOffset);
    schema.Field("lookDamping", &VirtualCamera::lookDamping);
    schema.Field("fieldOfView", &VirtualCamera::fieldOfView);
    schema.Field("orthographicSize", &VirtualCamera::orthographicSize);
}

void VirtualCamera::OnEnable() {
    hasTracked = false;
    PerRuntime<EnabledCameras>().list.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(PerRuntime<EnabledCameras>().list, Ref(this));
}

void VirtualCamera::Track(float seconds) {
    // Reads the old flag while setting it: false on the first call, which makes both dampings 0.
    const bool glides = std::exchange(hasTracked, true);
    if (follow) {
        Object().SetPosition(Approach(Object().Position(), FollowPosition(), glides ? followDamping : 0, seconds));
    }
    // The object has moved by now, so it turns from its new place.
    if (lookAt) {
        lookPoint = Approach(lookPoint, SphereOf(*lookAt).center + lookOffset, glides ? lookDamping : 0, seconds);
        Object().LookAt(lookPoint);
    }
}

Shot VirtualCamera::CurrentShot() const {
    return {Object().Position(), Object().Rotation(), fieldOfView, orthographicSize};
}

Vec3 VirtualCamera::FollowPosition() const {
    const auto [center, radius] = SphereOf(*follow);
    const Vec3 offset = turnsWithTarget ? follow->Rotation() * followOffset : followOffset;
    // Only the distance grows: the default offset is 14.1 long, so a group that needs 24.9 pushes
    // the camera out to 24.9 in the same direction.
    return center + Normalized(offset) * std::max(Length(offset), FramingDistance(radius));
}

float VirtualCamera::FramingDistance(float radius) const {
    // A picture taller than wide is narrower sideways. At 1080 by 1920, 40 degrees and framing 1,
    // tan 20° = 0.364 shrinks by 0.5625 to 0.205, which gives about 5 radii.
    const float narrowing = std::min(Screen::Size().x / Screen::Size().y, 1.0f);
    return radius / std::sin(std::atan(std::tan(Radians(fieldOfView) / 2) * narrowing * framing));
}

}  // namespace engine

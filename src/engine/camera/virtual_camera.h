#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Where a camera stands and what its lens is.
struct Shot {
    /// `t` runs from 0 to 1.
    static Shot Blend(const Shot& from, const Shot& to, float t);

    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
    float orthographicSize = 0;
};

/// A shot that the `CameraDirector` gives the real camera while this is the enabled one of the highest priority.
/// Without targets it shoots from its object's pose; with them it moves and turns its object.
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    /// Among equals, the one enabled last is live.
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    /// Seconds that the real camera takes to come over to this one.
    float BlendTime() const { return blendTime; }

    /// When the object has a `TargetGroup`, the camera backs away along its offset until the group fits.
    Ref<SceneObject> Follow() const { return follow; }
    void SetFollow(Ref<SceneObject> target) { follow = target; }
    Ref<SceneObject> LookAt() const { return lookAt; }
    void SetLookAt(Ref<SceneObject> target) { lookAt = target; }
    /// From the followed object, along the world's axes unless "turnsWithTarget" is set.
    Vec3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(Vec3 offset) { followOffset = offset; }

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    /// Half the height of the picture, for a real camera that is orthographic.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

    /// Moves toward its targets. The first time after it is enabled, it jumps there.
    void Track(float seconds);
    Shot CurrentShot() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The distance from which a sphere fills the share `framing` of the picture's narrower side.
    float FramingDistance(float radius) const;
    Vec3 FollowPosition() const;

    int priority = 10;
    float blendTime = 0.8f;
    Ref<SceneObject> follow;
    Vec3 followOffset{0, 10, -10};
    bool turnsWithTarget = false;
    float followDamping = 0;  ///< Seconds to cover nearly all of the way.
    float framing = 1;
    Ref<SceneObject> lookAt;
    Vec3 lookOffset;
    float lookDamping = 0;  ///< Seconds, as above.
    float fieldOfView = 40;
    float orthographicSize = 10;

    Vec3 lookPoint;
    bool hasTracked = false;
};

/// The enabled virtual cameras of a runtime, in the order in which they were enabled.
struct EnabledCameras {
    std::vector<Ref<VirtualCamera>> list;
};

}  // namespace engine

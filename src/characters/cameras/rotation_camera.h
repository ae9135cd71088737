#pragma once

#include "engine/physics/layer.h"
#include "foundation/utilities/input_info.h"

namespace game {

/// Pairs are (horizontal, vertical), which is (yaw, pitch).
class RotationCameraSettings : public Asset {
public:
    static void Describe(Schema<RotationCameraSettings>& schema);

    Vec3 rotationPoint;
    Vec2 rotationSpeed;    ///< Degrees a second at full deflection.
    Vec2 screenInnerEdge;  ///< Where the deflection starts, as a share of the way from the screen's centre.
    Vec2 screenOuterEdge;  ///< Where it is full. Presses beyond this share of the screen are ignored.
    Vec2 screenOffset;     ///< Pixels added to the screen's centre.
    Vec2 clampRotationX;   ///< The lowest and the highest pitch.
    Vec2 manualModeSpeed;  ///< Degrees for a drag across the whole screen.
};

/// Orbits its object round a pivot: steadily while a finger is held off centre, or as the finger drags.
class RotationCamera : public Component {
public:
    enum class RotationMode { Auto = 0, Manual = 10, AutoOnHitAndManual = 20 };

    static void Describe(Schema<RotationCamera>& schema);

    RotationMode Mode() const { return mode; }
    const game::RotationCameraSettings& RotationCameraSettings() const;
    /// Whether it is following a finger.
    bool IsRotating() const { return press.has_value(); }
    bool IsInManualMode() const;

    void PressDown(const InputInfo& input);
    void OnDrag(const InputInfo& input);
    void OnPointerUp(const InputInfo& input);
    void UpdateAutoRotate(Vec2 point, float deltaTime);
    void UpdateManualRotate(Vec2 current, Vec2 previous);
    bool IsOutOfEdge(Vec2 point) const;
    /// For a point in shares of the screen.
    bool IsOutOfEdgeRelative(Vec2 point) const;
    void RotateToStartPosition();

    bool StopUpdateCamera = true;
    bool AllowUserRotation = true;

private:
    struct Press {
        int touchId = 0;
        Vec2 position;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void SetStopUpdateCamera(bool value) { StopUpdateCamera = value; }
    bool Hits(Vec2 point) const;
    Vec3 Pivot() const;
    void Orbit(float yaw, float pitch);
    void Place(Quat rotation, float distance);
    Routine ReturnToStart();

    RotationMode mode = RotationMode::Auto;
    Ref<SceneObject> rotationPointTransform;  ///< The pivot; that of the settings when absent.
    const game::RotationCameraSettings* rotationCameraSettings = nullptr;
    const game::RotationCameraSettings* currentRotationCameraSettings = nullptr;  ///< Overrides the above.
    LayerMask hitMask;
    std::vector<std::string> skipTags;  ///< Objects with these do not count as hit.

    std::optional<Press> press;
    bool hasHit = false;
    Quat startRotation;
};
DESCRIBE_ENUM(RotationCamera::RotationMode, Auto, Manual, AutoOnHitAndManual);

}  // namespace game

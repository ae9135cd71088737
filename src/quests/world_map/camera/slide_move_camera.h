#pragma once

#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

namespace game {

class CameraZoomFromUI;

/// Drags the ground along under a finger, glides on when it lifts, and springs back into its box.
class SlideMoveCamera : public Component {
public:
    static void Describe(Schema<SlideMoveCamera>& schema);

    /// Starts the glide, as if the last finger had been lifted.
    void EndUserInput();

    Event<const PointerEvent&> OnClick;  ///< A tap that did not move.

private:
    struct TouchInfo {
        Vec2 position;
        float pathLength = 0;  ///< Pixels.
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);

    Vec3 MoveForDrag(Vec2 from, Vec2 to) const;
    bool IsPinchAtLimit() const;
    /// Where a move ends when the box holds it back: the further outside, the less it pulls.
    Vec3 Stretch(Vec3 from, Vec3 to) const;
    void ApplyMove();

    Vec2 moveSpeed{1, 0};  ///< Units for a whole screen, where a finger is not over the ground.
    float inertiaSmoothDamp = 0.25f;
    Bounds bounds;  ///< Where the camera may stand.
    float elasticDistance = 5;
    Ref<CameraZoomFromUI> cameraZoomFrom;

    OrderedMap<int, TouchInfo> activeTouches;
    std::vector<Vec3> deltaCache;  ///< The last moves of a drag, newest first.
    Vec3 currentVelocity;          ///< The move of this frame.
    Vec3 currentVelocitySmoothDamp;
    Vec3 backVelocity;
};

}  // namespace game

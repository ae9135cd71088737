#pragma once

#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Zooms by a pinch of two fingers: along the view axis between two heights, by the orthographic lens, or both.
class CameraZoomFromUI : public Component {
public:
    static void Describe(Schema<CameraZoomFromUI>& schema);

    /// 0 at the lowest height and 1 at the highest.
    float CurrentZoomFactor() const;
    /// By a share of the screen's diagonal; positive moves in.
    void Zoom(float deltaFactor);

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void ZoomByMoving(float deltaFactor);
    void ZoomByLens(float deltaFactor);

    bool moveZoom = false;
    float moveZoomStrength = 30;
    float minY = 10;
    float maxY = 20;
    bool ortoZoom = false;
    float ortoZoomStrength = 30;
    float ortoMinSize = 10;
    float ortoMaxSize = 20;

    OrderedMap<int, Vec2> activePointers;  ///< Where each finger was last.
    Ref<VirtualCamera> virtualCamera;
};

}  // namespace game

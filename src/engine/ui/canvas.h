#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The root of an interface that is drawn over the scene. It covers the screen, scaled so that the reference size just
/// fits into it, and below it a world position is a screen point. Canvases do not nest.
class Canvas : public Component {
public:
    static constexpr int kExecutionOrder = -1000;

    static void Describe(Schema<Canvas>& schema);

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    /// In pixels.
    Vec2 PixelSize() const;
    /// A higher one is drawn later and hit first.
    int Order() const { return order; }
    /// Happens by itself in every frame, after the late updates.
    void RefreshLayout();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 reference{1080, 1920};
    int order = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/system.h"
#include "engine/render/sprite_list.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scale_springs.h"

namespace engine {

class Canvas;

/// Routes the touches to the enabled canvases, lays them out, and draws them over the scene.
class UiSystem : public System, public OverlaySource {
public:
    UiSystem();
    ~UiSystem() override;

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);

    /// What a touch at the screen point would reach; empty for nothing.
    Ref<PointerHandler> HandlerAt(Vec2 screenPoint) const;
    ScaleSprings& Springs() { return springs; }

    void DrawOverlay(SpriteList& list) override;

    /// In every frame, once the cameras have moved: the moment to put a widget over a point of the world.
    Event<> BeforeLayout;

private:
    void Step(FramePhase phase) override;
    void RouteTouches();

    std::vector<Canvas*> canvases;  ///< From the back to the front.
    PointerRouter router;
    ScaleSprings springs;
};

}  // namespace engine

#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class UiRect;

/// A stick whose handle follows one finger around the middle of its background. The control's own rectangle is where a
/// touch may begin.
class Joystick : public PointerHandler {
public:
    static void Describe(Schema<Joystick>& schema);

    /// At most 1 long; zero while it is not held.
    Vec2 Direction() const { return direction; }
    /// How many pixels from the background's middle a finger gives the full output.
    float PixelRadius() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Returns the handle to the middle and the output to zero.
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnDisable() override;

    UiRect& Background() const { return *background; }
    /// The anchored position that puts the background's middle at a screen point.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

private:
    void Deflect(Vec2 value, bool held);

    Ref<UiRect> background;
    Ref<UiRect> handle;
    float handleRange = 1;   ///< How far the handle goes, in radii of the background.
    float deadZone = 0;      ///< A smaller deflection gives no output.
    float restingAlpha = 1;  ///< Of a canvas group on the background, while no finger holds the stick.

    Vec2 direction;
};

}  // namespace engine

#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class UiRect;

/// Shows and hits its children only inside its rectangle.
class ClipRect : public Component {};

/// A window onto taller content, which a finger drags up and down. The content glides on, and springs back from beyond
/// its ends. It is a child anchored to the top.
class ScrollView : public PointerHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// How far the content has moved up, in canvas units.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesOverDrags() const override { return MaxOffset() > 0; }

    /// How far the content is beyond the nearer end.
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, MaxOffset()); }

    Ref<UiRect> content;

    bool held = false;
    float velocity = 0;  ///< Canvas units a second.
    float lastOffset = 0;
};

}  // namespace engine

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace engine {

/// The sides of a rectangle that take their length from its content.
enum class Fit { None, Width, Height, Both };
DESCRIBE_ENUM(Fit, None, Width, Height, Both);

/// What a rectangle can fit itself to: a label, a row, a column or a grid.
class RectContent {
public:
    /// `room` is infinite along the sides that are free to grow.
    virtual Vec2 PreferredSize(Vec2 room) = 0;

protected:
    ~RectContent() = default;
};

/// An object's rectangle on a canvas, in canvas units. It drives the object's local position, and takes up whatever
/// else moves the object as a change of its anchored position. Every object under a canvas has one: where content
/// gives none, it fills its parent.
class UiRect : public Component {
public:
    static constexpr int kExecutionOrder = -900;

    static void Describe(Schema<UiRect>& schema);
    /// The object's rectangle, added when missing.
    static UiRect& Of(SceneObject& object);

    /// Around the object's origin, as last laid out.
    const Rect& LocalRect() const { return rect; }
    /// As authored until it is first laid out.
    Vec2 Size() const { return placedAt ? rect.Size() : size; }
    /// Fixes both sides, also where the rectangle stretched.
    void SetSize(Vec2 value);
    /// The offset from the place that the anchor gives.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// Moves the corners of the area that it fills or is anchored in; positive is right and up for both.
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// The upright box around it, in pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Scales how it and its children are drawn, and nothing else: not its pose, nor where it is hit.
    float DrawScale() const { return drawScale; }
    void SetDrawScale(float value) { drawScale = value; }

    // Layout. Inactive children are placed once, so that their positions can be read before they show.

    /// Whether it takes all the room along an axis (0 or 1).
    bool Stretches(int axis) const { return size[axis] == 0 && !Fits(axis); }
    /// What it takes of `room`, with its margins. Infinite room stretches it to nothing.
    Vec2 Measure(Vec2 room) const;
    /// Places it and all below it in an area of its parent.
    void Arrange(const Rect& slot);
    /// Lays out a canvas's own rectangle, which has no parent to be placed in.
    void ArrangeAsRoot(Vec2 rootSize);
    bool NeedsLayout() const { return Object().IsActiveSelf() || !placedAt; }
    /// Brings it up to date now, instead of at the end of the frame.
    void RefreshLayout();

private:
    void OnCreate() override;
    bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }
    void ArrangeChildren();

    Anchor anchor;
    Anchor pivot;  ///< Where in the rectangle the object's origin lies.
    Vec2 at;
    Vec2 size;  ///< A side of 0 stretches. Of a side that fits its content, the least length.
    Margins margin;
    Fit fit = Fit::None;

    Rect rect;
    std::optional<Vec2> placedAt;  ///< The local position that the last layout gave the object.
    float drawScale = 1;
};

}  // namespace engine

#pragma once

#include "engine/content/reader.h"

namespace engine {

/// A place in a rectangle, as shares of its size from the bottom left.
/// In content: [x, y], or Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft or BottomRight.
struct Anchor {
    void Read(const Json& json, Reader& reader);

    /// The rectangle of that size which touches `area` at this place.
    Rect Align(Vec2 size, const Rect& area) const;

    Vec2 share{0.5f};
};

/// Distances inwards from a rectangle's edges. In content: one number, [horizontal, vertical] or
/// [left, top, right, bottom].
struct Margins {
    void Read(const Json& json, Reader& reader);

    Rect Inset(const Rect& rect) const { return {rect.min + lowerLeft, rect.max - upperRight}; }
    Vec2 Total() const { return lowerLeft + upperRight; }

    Vec2 lowerLeft;
    Vec2 upperRight;
};

}  // namespace engine

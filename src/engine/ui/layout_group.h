#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Gives each active child a slot, in which the child's own anchor, margins and offset place it.
class LayoutGroup : public Component, public RectContent {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    Vec2 PreferredSize(Vec2 room) override;
    void ArrangeChildren(const Rect& rect);

protected:
    using Members = std::vector<UiRect*>;

    /// The size of all slots together.
    virtual Vec2 Extent(const Members& members, Vec2 room) const = 0;
    virtual void Place(const Members& members, const Rect& area) const = 0;

    float spacing = 0;
    Anchor align;  ///< Of all slots together, where they do not fill the rectangle.

private:
    Members ActiveChildren() const;

    Margins padding;
};

/// Lines its children up. Those that stretch along the line share the room that the others leave.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 Extent(const Members& members, Vec2 room) const override;
    void Place(const Members& members, const Rect& area) const override;
    std::vector<Vec2> SlotSizes(const Members& members, Vec2 room) const;

    int axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

private:
    Vec2 Extent(const Members& members, Vec2 room) const override;
    void Place(const Members& members, const Rect& area) const override;
    int ColumnsIn(float width, int count) const;
    Vec2 BlockSize(int across, int down) const;

    Vec2 cell{100};
    int columns = 0;  ///< 0 for as many as fit.
};

}  // namespace engine

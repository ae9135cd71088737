/*
 * Arranges an object's active children in a row, a column or a grid. The base class collects them,
 * takes off the padding and leaves measuring to `Extent` and arranging to `Place`, calling these
 * only with at least one member, which their arithmetic needs. Rows and columns share one
 * implementation, in which `axis` is the direction they run in and `1 - axis` the other.
 */
#include "engine/ui/layout_group.h"

namespace engine {

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);
REGISTER_TYPE(GridLayout);

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
}

Vec2 LayoutGroup::PreferredSize(Vec2 room) {
    const Members members = ActiveChildren();
    // Without members, the padding alone is the preferred size.
    return (members.empty() ? Vec2() : Extent(members, room - padding.Total())) + padding.Total();
}

void LayoutGroup::ArrangeChildren(const Rect& rect) {
    const Rect area = padding.Inset(rect);
    for (SceneObject* child : Object().Children()) {
        if (child->IsActiveSelf()) continue;
        // An inactive child takes no slot, but one that needs layout is given the whole padded
        // area.
        if (UiRect& childRect = UiRect::Of(*child); childRect.NeedsLayout()) childRect.Arrange(area);
    }
    if (const Members members = ActiveChildren(); !members.empty()) Place(members, area);
}

LayoutGroup::Members LayoutGroup::ActiveChildren() const {
    Members members;
    for (SceneObject* child : Object().Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed()) members.push_back(&UiRect::Of(*child));
    }
    return members;
}

std::vector<Vec2> LineLayout::SlotSizes(const Members& members, Vec2 room) const {
    std::vector<Vec2> sizes(members.size());
    // Members that do not stretch are measured first, and the rest is split evenly among those
    // that do. In a room of 320 with a spacing of 10, three members of which two take 100 and 80
    // leave 320 - 20 - 180 = 120 for the third.
    float spare = room[axis] - spacing * static_cast<float>(members.size() - 1);
    float stretching = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i]->Stretches(axis)) {
            ++stretching;
        } else {
            sizes[i] = members[i]->Measure(room);
            spare -= sizes[i][axis];
        }
    }
    for (size_t i = 0; i < members.size(); ++i) {
        if (!members[i]->Stretches(axis)) continue;
        // Reached only for a stretching member, so the divisor is at least 1.
        room[axis] = spare / stretching;
        sizes[i] = members[i]->Measure(room);
    }
    return sizes;
}

Vec2 LineLayout::Extent(const Members& members, Vec2 room) const {
    Vec2 extent;
    // Starts one gap short because the loop adds a gap for each member: two of 50 with a spacing
    // of 10 give -10 + 60 + 60 = 110.
    extent[axis] = -spacing;
    for (const Vec2& size : SlotSizes(members, room)) {
        extent[axis] += size[axis] + spacing;
        extent[1 - axis] = std::max(extent[1 - axis], size[1 - axis]);
    }
    return extent;
}

void LineLayout::Place(const Members& members, const Rect& area) const {
    const std::vector<Vec2> sizes = SlotSizes(members, area.Size());
    // Across the axis the slots keep the area's full breadth, so `align` shifts the line only
    // along it.
    Vec2 extent = area.Size();
    extent[axis] = -spacing;
    for (const Vec2& size : sizes) extent[axis] += size[axis] + spacing;

    Rect slot = align.Align(extent, area);
    for (size_t i = 0; i < members.size(); ++i) {
        // A row grows rightwards from the left edge; a column grows downwards from the top, since
        // y points up.
        if (axis == 0) {
            slot.max.x = slot.min.x + sizes[i].x;
            members[i]->Arrange(slot);
            slot.min.x = slot.max.x + spacing;
        } else {
            slot.min.y = slot.max.y - sizes[i].y;
            members[i]->Arrange(slot);
            slot.max.y = slot.min.y - spacing;
        }
    }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("cell", &GridLayout::cell);
    schema.Field("columns", &GridLayout::columns);
}

int GridLayout::ColumnsIn(float width, int count) const {
    // One gap is added to the width because the last cell has none after it: 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3 columns. The clamp also keeps a fixed number of
    // columns from exceeding the members.
    return std::clamp(columns > 0 ? columns : FloorToInt((width + spacing) / (cell.x + spacing)), 1, count);
}

Vec2 GridLayout::BlockSize(int across, int down) const {
    return Vec2(across, down) * (cell + spacing) - spacing;
}

Vec2 GridLayout::Extent(const Members& members, Vec2 room) const {
    const auto count = static_cast<int>(members.size());
    const int across = ColumnsIn(room.x, count);
    // Rounds the rows up: 7 members in 3 columns give (7 + 2) / 3 = 3.
    return BlockSize(across, (count + across - 1) / across);
}

void GridLayout::Place(const Members& members, const Rect& area) const {
    const auto count = static_cast<int>(members.size());
    const int across = ColumnsIn(area.Width(), count);
    const Rect block = align.Align(Extent(members, area.Size()), area);
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // Each row is aligned by its own length, so with a centred `align` a single cell left over
        // under three stands in the middle.
        const float left = align.Align(BlockSize(std::min(across, count - row * across), 1), block).min.x;
        // Row 0 is at the top, and later rows go down by a cell and a gap.
        const Vec2 min = Vec2(left, block.max.y - cell.y) + Vec2(i % across, -row) * (cell + spacing);
        members[i]->Arrange({min, min + cell});
    }
}

}  // namespace engine

/*
 * Lays out rectangles from parent to child: one is measured against its slot, aligned within its
 * margins, stored as bounds around the object's origin, and then offers those bounds to its
 * children. The local position written by the last layout is remembered, so that any later
 * difference counts as a change of the anchored position.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/layout_group.h"

namespace engine {
namespace {

constexpr float kSmallestSide = 1e-3f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

REGISTER_TYPE(UiRect);

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("anchor", &UiRect::anchor);
    schema.Field("pivot", &UiRect::pivot);
    schema.Field("at", &UiRect::at);
    schema.Field("size", &UiRect::size);
    schema.Field("margin", &UiRect::margin);
    schema.Field("fit", &UiRect::fit);
}

UiRect& UiRect::Of(SceneObject& object) {
    const Ref<UiRect> rect = object.GetComponent<UiRect>();
    return rect ? *rect : object.AddComponent<UiRect>();
}

void UiRect::OnCreate() {
    if (!placedAt) RefreshLayout();
}

void UiRect::SetSize(Vec2 value) {
    // A side of 0 would mean stretching, so {0, 50} becomes {0.001, 50}.
    size = glm::max(value, kSmallestSide);
    RefreshLayout();
}

Vec2 UiRect::AnchoredPosition() const {
    // With an offset of 10, placed at 110 and since moved to 125, this gives 25.
    return at + (Vec2(Object().LocalPosition()) - placedAt.value_or(Vec2()));
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    // The placed position less the old offset is the anchor's own place. Before the first layout
    // the position is zeroed, so that AnchoredPosition gives back exactly the value.
    const Vec2 position = placedAt.value_or(Vec2()) + (placedAt ? value - at : Vec2());
    Object().SetLocalPosition(Vec3(position, 0));
    if (placedAt) placedAt = position;
    at = value;
}

void UiRect::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    // Margins count inwards, so an upper right offset of -5 is a margin of 5.
    margin = {lowerLeft, -upperRight};
    RefreshLayout();
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    return Vec2(Object().InverseTransformPoint(Vec3(screenPoint, 0)));
}

Rect UiRect::ScreenRect() const {
    const Bounds box = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(Object().LocalToWorld());
    return {Vec2(box.min), Vec2(box.max)};
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    // The upright box also covers corners outside a rotated rectangle, so the local test decides.
    return ScreenRect().Contains(screenPoint) && rect.Contains(ScreenToLocal(screenPoint));
}

Vec2 UiRect::Measure(Vec2 room) const {
    Vec2 result = size;
    Vec2 contentRoom(kInfinity);
    // Sides that don't fit their content are settled first, because the content's height may
    // depend on its width.
    for (const int axis : {0, 1}) {
        if (Fits(axis)) continue;
        contentRoom[axis] = Stretches(axis) ? std::max(room[axis] - margin.Total()[axis], 0.0f) : size[axis];
        result[axis] = std::isinf(contentRoom[axis]) ? 0 : contentRoom[axis];
    }
    if (const Ref<RectContent> content = fit == Fit::None ? nullptr : GetComponent<RectContent>()) {
        const Vec2 preferred = content->PreferredSize(contentRoom);
        for (const int axis : {0, 1}) {
            if (Fits(axis)) result[axis] = std::max(result[axis], preferred[axis]);
        }
    }
    return result + margin.Total();
}

void UiRect::Arrange(const Rect& slot) {
    const Rect placed = anchor.Align(Measure(slot.Size()) - margin.Total(), margin.Inset(slot));
    const Vec2 origin = placed.min + placed.Size() * pivot.share;
    rect = {placed.min - origin, placed.max - origin};
    // Must come before placedAt is replaced, or a move made since the last layout would be lost.
    at = AnchoredPosition();
    placedAt = origin + at;
    if (const Vec3 position(*placedAt, 0); position != Object().LocalPosition()) Object().SetLocalPosition(position);
    ArrangeChildren();
}

void UiRect::ArrangeAsRoot(Vec2 rootSize) {
    rect = {rootSize * -0.5f, rootSize * 0.5f};
    placedAt = Vec2(Object().LocalPosition());
    ArrangeChildren();
}

void UiRect::RefreshLayout() {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<UiRect> parentRect = parent ? parent->GetComponent<UiRect>() : nullptr;
    if (!parentRect || !parentRect->placedAt) return;
    if (parent->GetComponent<LayoutGroup>()) {
        // In a group, one child's size can shift its siblings, so all are arranged again.
        parentRect->ArrangeChildren();
    } else {
        Arrange(parentRect->rect);
    }
}

void UiRect::ArrangeChildren() {
    if (Object().Children().empty()) return;
    if (const Ref<LayoutGroup> group = GetComponent<LayoutGroup>()) return group->ArrangeChildren(rect);
    for (SceneObject* child : Object().Children()) {
        if (UiRect& childRect = Of(*child); childRect.NeedsLayout()) childRect.Arrange(rect);
    }
}

}  // namespace engine

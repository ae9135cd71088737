/*
 * Reads anchors and margins from content and places a box of a given size within an area. A named
 * place is shorthand for a pair of shares, with y growing upwards.
 */
#include "engine/ui/anchor.h"

namespace engine {
namespace {

const std::pair<std::string_view, Vec2> kPlaces[] = {
    {"TopLeft", {0, 1}},    {"Top", {0.5f, 1}},       {"TopRight", {1, 1}},
    {"Left", {0, 0.5f}},    {"Center", {0.5f, 0.5f}}, {"Right", {1, 0.5f}},
    {"BottomLeft", {0, 0}}, {"Bottom", {0.5f, 0}},    {"BottomRight", {1, 0}},
};

}  // namespace

void Anchor::Read(const Json& json, Reader& reader) {
    if (!json.IsText()) return reader.Read(json, share);
    const auto place = std::ranges::find(kPlaces, json.Text(), &std::pair<std::string_view, Vec2>::first);
    if (place == std::end(kPlaces)) json.FailExpecting("a place such as Center, Top or BottomLeft");
    share = place->second;
}

Rect Anchor::Align(Vec2 size, const Rect& area) const {
    // Shares out the free space: a width of 20 in an area from 0 to 100 leaves 80, so a share of
    // 0.5 starts it at 40.
    const Vec2 min = area.min + (area.Size() - size) * share;
    return {min, min + size};
}

void Margins::Read(const Json& json, Reader& reader) {
    if (json.IsList() && json.Items().size() == 4) {
        const auto sides = reader.Get<Vec4>(json);
        // Content lists left, top, right, bottom: [1, 2, 3, 4] gives a lower left of (1, 4) and an
        // upper right of (3, 2).
        lowerLeft = {sides[0], sides[3]};
        upperRight = {sides[2], sides[1]};
    } else {
        lowerLeft = upperRight = reader.Get<Vec2>(json);
    }
}

}  // namespace engine

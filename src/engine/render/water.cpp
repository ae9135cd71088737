/*
 * Submits a flat sheet of water with holes where terrain is dry, along with a map of distances to
 * land. Submit first has SurveyCoast gather the holes and the shore map from the terrains, then
 * CutAround splits the sheet into patches. The survey is kept in `coast` and made again only when
 * the list of terrains differs.
 */
#include "engine/render/water.h"

#include <numbers>

#include "engine/render/frame/picture_builder.h"
#include "engine/render/terrain.h"
#include "engine/scene/lookup.h"

namespace engine {
namespace {

constexpr float kHorizon = 400;
constexpr float kShoreTexelsPerUnit = 3;
constexpr float kLargestShoreMap = 1024;

// World z becomes the rectangle's y, here and in all the maps and cuts below.
Rect Footprint(const Bounds& box) {
    return {{box.min.x, box.min.z}, {box.max.x, box.max.z}};
}

/// Lowers each distance to that of a neighbour plus the step to it, in one sweep up the grid and one down.
void SpreadDistances(std::vector<float>& distances, int width) {
    for (int sweep = 0; sweep < 2; ++sweep) {
        // Starting at width + 1 keeps the lowest index from falling below zero. A texel two across
        // and one up from land gets 1 + 1.41 = 2.41, close to the true 2.24.
        for (size_t i = width + 1; i < distances.size(); ++i) {
            const float straight = std::min(distances[i - 1], distances[i - width]) + 1;
            const float slanted =
                std::min(distances[i - width - 1], distances[i - width + 1]) + std::numbers::sqrt2_v<float>;
            distances[i] = std::min(distances[i], std::min(straight, slanted));
        }
        // Turns the grid half round, so the second sweep sees the other four neighbours; the
        // second reversal restores the order.
        std::ranges::reverse(distances);
    }
}

ShoreMap MapShore(const std::vector<Rect>& land) {
    ShoreMap map{.area = {Vec2(0), Vec2(1)}};
    if (land.empty()) return map;
    map.area = land.front();
    for (const Rect& rect : land) map.area = {glm::min(map.area.min, rect.min), glm::max(map.area.max, rect.max)};
    // One unit beyond the reach gives the distances room to level off before the map ends.
    map.area = {map.area.min - (ShoreMap::kReach + 1), map.area.max + (ShoreMap::kReach + 1)};

    // An area 100 units long gets 3 texels per unit; one of 2048 gets 0.5, which holds the map to
    // 1024.
    const float density =
        std::min(kShoreTexelsPerUnit, kLargestShoreMap / std::max(map.area.Width(), map.area.Height()));
    map.width = CeilToInt(map.area.Width() * density);
    map.height = CeilToInt(map.area.Height() * density);
    // The texel counts were rounded up, so the area grows to match: 10.5 units at density 3 make
    // 32 texels, or 10.67 units.
    map.area.max = map.area.min + Vec2(map.width, map.height) / density;

    std::vector<float> distances(map.width * map.height, INFINITY);
    for (const Rect& rect : land) {
        const glm::ivec2 from = glm::round((rect.min - map.area.min) * density);
        const glm::ivec2 to = glm::round((rect.max - map.area.min) * density);
        for (int y = from.y; y < to.y; ++y) std::fill_n(&distances[y * map.width + from.x], to.x - from.x, 0.0f);
    }
    SpreadDistances(distances, map.width);
    map.distances.resize(distances.size());
    // Distances are in texels here. The full reach maps to 255, half of it to 127, and anything
    // farther is held at 255.
    const float toByte = 255 / (density * ShoreMap::kReach);
    std::ranges::transform(distances, map.distances.begin(),
                           [toByte](float texels) { return static_cast<uint8_t>(std::min(texels * toByte, 255.0f)); });
    return map;
}

/// `area` cut along every edge of the holes, less the pieces inside them. Whole cuts leave no cracks.
std::vector<Rect> CutAround(Rect area, const std::vector<Rect>& holes) {
    std::array<std::vector<float>, 2> cuts;
    for (int axis = 0; axis < 2; ++axis) {
        cuts[axis] = {area.min[axis], area.max[axis]};
        for (const Rect& hole : holes) {
            for (const float edge : {hole.min[axis], hole.max[axis]}) {
                // Holes that stick out must not widen the area; the duplicate cuts this makes are
                // removed below, so no patch is empty.
                cuts[axis].push_back(std::clamp(edge, area.min[axis], area.max[axis]));
            }
        }
        std::ranges::sort(cuts[axis]);
        cuts[axis].erase(std::ranges::unique(cuts[axis]).begin(), cuts[axis].end());
    }
    std::vector<Rect> patches;
    for (size_t z = 1; z < cuts[1].size(); ++z) {
        for (size_t x = 1; x < cuts[0].size(); ++x) {
            const Rect patch{{cuts[0][x - 1], cuts[1][z - 1]}, {cuts[0][x], cuts[1][z]}};
            // No hole edge runs through a patch, so its centre speaks for all of it. A hole from 4
            // to 6 both ways in an area from 0 to 10 leaves 8 of 9 patches.
            const auto covers = [&](const Rect& hole) { return hole.Contains(patch.Center()); };
            if (std::ranges::none_of(holes, covers)) patches.push_back(patch);
        }
    }
    return patches;
}

}  // namespace

REGISTER_TYPE(Water);

void Water::Describe(Schema<Water>& schema) {
    schema.Field("deep", &Water::deep);
    schema.Field("shallow", &Water::shallow);
    schema.Field("foam", &Water::foam);
    schema.Field("glow", &Water::glow);
    schema.Field("size", &Water::size);
}

void Water::Submit(PictureBuilder& picture) const {
    if (!picture.IsForScreen()) return;
    SurveyCoast();
    // Without a size the sheet follows the view in whole units: from x = 12.4 it spans -388 to
    // 412.
    const Vec3 middle = size ? Object().Position() : glm::round(picture.View().position);
    const Vec2 half = size ? glm::abs(*size) * 0.5f : Vec2(kHorizon);
    const Rect area{Vec2(middle.x, middle.z) - half, Vec2(middle.x, middle.z) + half};
    picture.AddWater({Level(), CutAround(area, coast.holes), deep, shallow, foam, glow, coast.shore});
}

void Water::SurveyCoast() const {
    std::vector<Ref<Terrain>> terrains = FindComponents<Terrain>();
    if (coast.shore && terrains == coast.terrains) return;

    // Clears the old holes too, which would otherwise pile up.
    coast = {.terrains = std::move(terrains)};
    std::vector<Rect> land;
    for (const Ref<Terrain>& terrain : coast.terrains) {
        const Mat4& placement = terrain->Object().LocalToWorld();
        for (const Bounds& local : terrain->Grid().Boxes([](const TerrainKind&) { return true; })) {
            const Bounds box = local.Transformed(placement);
            // Only boxes that the surface cuts make a shore: at level 0, one from -1 to 0.5 counts
            // and one from 1 to 2 does not. Dry cells become holes at any height.
            if (box.min.y <= Level() && box.max.y >= Level()) land.push_back(Footprint(box));
        }
        for (const Bounds& local : terrain->Grid().Boxes([](const TerrainKind& kind) { return kind.dry; })) {
            coast.holes.push_back(Footprint(local.Transformed(placement)));
        }
    }
    // Set even without land, so the early return works for scenes with no terrain.
    coast.shore = std::make_shared<ShoreMap>(MapShore(land));
}

}  // namespace engine

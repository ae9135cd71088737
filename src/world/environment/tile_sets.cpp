/*
 * Fills a grid with tiles around an object, once, on creation. One component draws a random image
 * and turns each pixel into the tile of the closest colour; the other draws a random tile for each
 * cell. Both get their spacing from `TileOffset`, and both do nothing when a list they choose from
 * is empty.
 */
#include "world/environment/tile_sets.h"

#include "engine/render/texture.h"

namespace game {
namespace {

/// From the middle tile of a grid to the one at `column` and `row`.
Vec3 TileOffset(Vec2 tileSize, int column, int row, int columns, int rows) {
    // The halves are whole numbers, so an even grid sits off centre: 10 columns run from -5 to 4
    // tiles, while 5 run evenly from -2 to 2.
    return {tileSize.x * float(column - columns / 2), 0, tileSize.y * float(row - rows / 2)};
}

template <class T>
T AnyOf(const std::vector<T>& list) {
    // Needs a list with something in it; both callers return early on an empty one.
    return list[Random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace

REGISTER_TYPE(TileSetColorGeneration);
REGISTER_TYPE(TileSetRandomGeneration);
REGISTER_TYPE(TileSetController);

void ObjectForColoringOptions::Describe(Schema<ObjectForColoringOptions>& schema) {
    schema.Field("ObjectForColoring", &ObjectForColoringOptions::ObjectForColoring).Required();
    schema.Field("Color", &ObjectForColoringOptions::Color);
}

void TileSetColorGeneration::Describe(Schema<TileSetColorGeneration>& schema) {
    schema.Field("objects", &TileSetColorGeneration::objects).Required();
    schema.Field("images", &TileSetColorGeneration::images).Required();
    schema.Field("tileSize", &TileSetColorGeneration::tileSize);
}

const Template* TileSetColorGeneration::FindClosest(Color color) const {
    const auto difference = [&](const ObjectForColoringOptions& option) { return CompareColors(option.Color, color); };
    return objects.empty() ? nullptr : std::ranges::min_element(objects, {}, difference)->ObjectForColoring;
}

float TileSetColorGeneration::CompareColors(Color a, Color b) {
    // Colours that differ by 1 in red alone are 1/3 apart. Alpha does not count.
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3;
}

void TileSetColorGeneration::OnCreate() {
    if (images.empty() || objects.empty()) return;
    // Drawn once, before the loops, so that the whole floor comes from the same image.
    const Bitmap image = AnyOf(images)->Rasterize();
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.height; ++y) {
            // Image x runs along the world's x axis and image y along its z axis. Only the
            // object's position counts, not its rotation.
            const Vec3 position = Object().Position() + TileOffset(tileSize, x, y, image.width, image.height);
            Instantiate(FindClosest(image.At(x, y).ToColor()), position, Quat());
        }
    }
}

void TileSetRandomGeneration::Describe(Schema<TileSetRandomGeneration>& schema) {
    schema.Field("tileTemplates", &TileSetRandomGeneration::tileTemplates).Required();
    schema.Field("tileSize", &TileSetRandomGeneration::tileSize);
    schema.Field("collums", &TileSetRandomGeneration::collums);
    schema.Field("rows", &TileSetRandomGeneration::rows);
}

void TileSetRandomGeneration::OnCreate() {
    if (tileTemplates.empty()) return;
    for (int column = 0; column < collums; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec3 position = Object().Position() + TileOffset(tileSize, column, row, collums, rows);
            // The cell is placed in world space, then converted because the tile becomes a child
            // of this object. This keeps the object's rotation and scale from turning or
            // stretching the grid's spacing.
            Instantiate(AnyOf(tileTemplates), Object().InverseTransformPoint(position), Quat(), Object());
        }
    }
}

}  // namespace game

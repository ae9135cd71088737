#pragma once

#include "foundation/prelude.h"

namespace engine {
class Texture;
}

namespace game {

struct ObjectForColoringOptions {
    static void Describe(Schema<ObjectForColoringOptions>& schema);

    const Template* ObjectForColoring = nullptr;
    engine::Color Color;
};

/// Lays one of its pictures out as a floor around its object: for each pixel, the tile nearest in colour.
class TileSetColorGeneration : public Component {
public:
    static void Describe(Schema<TileSetColorGeneration>& schema);

    /// The first of the closest options; null when there are none.
    const Template* FindClosest(Color color) const;
    /// The mean difference of red, green and blue.
    static float CompareColors(Color a, Color b);

private:
    void OnCreate() override;

    std::vector<ObjectForColoringOptions> objects;
    std::vector<const Texture*> images;
    Vec2 tileSize{1, 1};
};

/// Lays a grid of random tiles under its object.
class TileSetRandomGeneration : public Component {
public:
    static void Describe(Schema<TileSetRandomGeneration>& schema);

private:
    void OnCreate() override;

    std::vector<const Template*> tileTemplates;
    Vec2 tileSize{1, 1};
    int collums = 10;
    int rows = 10;
};

/// Marks the root of a set of tiles.
class TileSetController : public Component {};

}  // namespace game

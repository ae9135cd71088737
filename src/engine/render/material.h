#pragma once

#include "engine/content/asset.h"

namespace engine {

class Texture;

/// How a mesh is drawn, beyond the colours and textures that it carries itself. A copy keeps the name.
struct Material : Asset {
    static void Describe(Schema<Material>& schema);

    Color color;                       ///< A tint. An alpha below 1 makes it see-through.
    const Texture* texture = nullptr;  ///< Replaces the mesh's own.
    float glow = 0;                    ///< 1 ignores light and shadow.
    bool transparent = false;          ///< For a texture with see-through parts.
    float sway = 0;                    ///< How far the wind moves a point that is one unit up.
    Vec2 scroll;                       ///< Texture repeats a second.
    Color shimmer = kBlack;            ///< The colour of a gleam that travels over it.
};

}  // namespace engine

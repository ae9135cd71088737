#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "platform/gl/objects.h"

namespace platform::gl {

/// Every texture that meshes use, as the layers of one array, so that no draw call has to change textures.
class SurfaceArray {
public:
    SurfaceArray();

    /// Uploads the texture on its first use. Layer 0 is white: it stands for null, and for a texture too many.
    int LayerOf(const engine::Texture* texture);

private:
    void Upload(int layer, engine::Bitmap image);

    Texture array;
    std::unordered_map<const engine::Texture*, int> layers;
};

}  // namespace platform::gl

/*
 * Gives each mesh texture a layer in a fixed array, in order of first use. `LayerOf` remembers the
 * layer by the texture's address, and `Upload` fills all its mipmap levels; layers are never
 * freed.
 */
#include "platform/gl/surface_array.h"

#include "engine/core/log.h"

namespace platform::gl {
namespace {

constexpr int kSize = 128;
constexpr int kLevels = 6;
constexpr int kLayers = 192;

}  // namespace

SurfaceArray::SurfaceArray() {
    Bind(Unit::Surfaces, array, GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, kSize, kSize, kLayers);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    Upload(0, engine::Bitmap(kSize, kSize, engine::Color32::From(engine::kWhite)));
}

int SurfaceArray::LayerOf(const engine::Texture* texture) {
    if (!texture) return 0;
    const auto [entry, isNew] = layers.try_emplace(texture, 0);
    if (!isNew) return entry->second;
    // The new entry is already counted, so layers run from 1 to 191. A texture too many keeps its
    // entry with layer 0, so it is warned about once.
    if (layers.size() >= kLayers) {
        engine::Log::Warning("Models use more than {} textures; {} stays white", kLayers - 1, texture->Path());
        return 0;
    }
    entry->second = static_cast<int>(layers.size());
    // Brings the shorter side to 128 pixels; `Upload` then squeezes the image square.
    Upload(entry->second, texture->Rasterize(kSize / std::min(texture->Size().x, texture->Size().y)));
    return entry->second;
}

void SurfaceArray::Upload(int layer, engine::Bitmap image) {
    Bind(Unit::Surfaces, array, GL_TEXTURE_2D_ARRAY);
    for (int level = 0; level < kLevels; ++level) {
        // Each level is made from the one before, from 128 down to 4.
        image = image.Resized(kSize >> level, kSize >> level);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, image.width, image.height, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data());
    }
}

}  // namespace platform::gl

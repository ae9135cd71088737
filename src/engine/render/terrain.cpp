/*
 * Measures the terrain after loading and cuts its grid into models only when it is first
 * submitted.
 */
#include "engine/render/terrain.h"

#include "engine/render/frame/picture_builder.h"

namespace engine {
namespace {

/// Cells along the edge of a piece that is culled as one.
constexpr int kChunkSize = 12;

}  // namespace

REGISTER_TYPE(Terrain);

void Terrain::Describe(Schema<Terrain>& schema) {
    schema.Base<TerrainGrid>();
}

std::vector<Bounds> Terrain::SolidBoxes() const {
    return Boxes([](const TerrainKind& kind) { return kind.solid; });
}

void Terrain::OnLoaded() {
    const std::vector<Bounds> boxes = Boxes([](const TerrainKind&) { return true; });
    // Starting from a real box keeps the default bounds out of the union.
    if (!boxes.empty()) bounds = boxes.front();
    for (const Bounds& box : boxes) {
        bounds.Include(box.min);
        bounds.Include(box.max);
    }
}

void Terrain::Submit(PictureBuilder& picture) const {
    // A grid 30 wide and 20 deep starts chunks at x 0, 12, 24 and z 0, 12, which makes six.
    if (chunks.empty()) {
        for (int z = 0; z < Depth(); z += kChunkSize) {
            for (int x = 0; x < Width(); x += kChunkSize) chunks.emplace_back(BuildChunk(x, z, kChunkSize));
        }
    }
    for (const Model& chunk : chunks) picture.AddModel(chunk, Object().LocalToWorld(), {});
}

}  // namespace engine

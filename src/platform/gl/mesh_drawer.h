#pragma once

#include <unordered_map>

#include "engine/render/frame/batch_list.h"
#include "engine/render/mesh.h"
#include "platform/gl/program.h"
#include "platform/gl/surface_array.h"

namespace platform::gl {

/// Draws batches of meshes. A batch of many copies is one instanced call; the small ones that share a material are
/// transformed here and drawn as one, so that neither more items nor more kinds of them add calls.
class MeshDrawer {
public:
    /// What the meshes are drawn with.
    struct Pass {
        const ShaderSource* shader;
        int shadowTaps = 0;
        float outlineScale = 0;  ///< Pixels to a unit of outline width.
    };

    explicit MeshDrawer(Programs& programs);

    /// Returns the number of draw calls.
    int Draw(const engine::BatchList& list, const Pass& pass);
    /// Frees the copies of meshes that no longer exist.
    void Sweep();

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 normal;
        float glow;
        engine::Vec3 uvAndLayer;
        engine::Color32 color;
    };

    struct Geometry {
        explicit Geometry(GLuint instanceBuffer);

        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };

    struct StoredMesh {
        std::weak_ptr<const engine::Mesh> source;
        std::vector<Vertex> vertices;
        bool textured = false;
        std::optional<Geometry> geometry;  ///< Uploaded when it is first drawn instanced.
    };

    /// Small batches that are drawn as one.
    struct Merger {
        engine::BatchKey key;
        bool textured = false;
        std::vector<const engine::MeshBatch*> batches;
    };

    StoredMesh& Store(const engine::Mesh& mesh);
    void DrawInstanced(const engine::MeshBatch& batch, StoredMesh& mesh, const Pass& pass);
    void DrawMerged(const Merger& merger, const Pass& pass);
    void AppendMerged(const engine::MeshBatch& batch);
    void Prepare(const engine::BatchKey& key, bool textured, const Pass& pass);

    Programs& programs;
    SurfaceArray surfaces;
    std::unordered_map<const engine::Mesh*, StoredMesh> meshes;
    Buffer instances;
    Geometry merged;
    std::vector<Vertex> mergedVertices;
    std::vector<uint32_t> mergedIndices;
};

}  // namespace platform::gl

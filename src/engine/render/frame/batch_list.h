#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

class Mesh;
struct Material;

/// One copy of a mesh, laid out as the device reads it.
struct MeshInstance {
    Vec4 rows[3];  ///< Of its local-to-world matrix.
    Color32 tint;

    MeshInstance(const Mat4& m, Color32 tint)
        : rows{{m[0].x, m[1].x, m[2].x, m[3].x}, {m[0].y, m[1].y, m[2].y, m[3].y}, {m[0].z, m[1].z, m[2].z, m[3].z}},
          tint(tint) {}
};

/// What copies must have in common to be drawn by one call.
struct BatchKey {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;  ///< Null is the plain one. Its colour is already in each tint.
    bool mirrored = false;               ///< Placed with a negative scale, which turns the triangles round.
    float outlineWidth = 0;

    bool operator==(const BatchKey&) const = default;
};

struct MeshBatch {
    BatchKey key;
    std::vector<MeshInstance> instances;
};

/// Sorts copies of meshes into batches, in the order each kind first appears. It keeps its memory between frames.
class BatchList {
public:
    void Add(const BatchKey& key, const MeshInstance& instance) {
        uint32_t& hint = hints[Hash()(key) % hints.size()];
        if (hint >= used || batches[hint].key != key) hint = IndexOf(key);
        batches[hint].instances.push_back(instance);
    }
    std::span<const MeshBatch> Batches() const { return {batches.data(), used}; }
    void Clear();

private:
    struct Hash {
        size_t operator()(const BatchKey& key) const {
            constexpr size_t kScatter = 0x9e3779b97f4a7c15;
            return (reinterpret_cast<size_t>(key.mesh) + reinterpret_cast<size_t>(key.material)) * kScatter >> 40;
        }
    };

    uint32_t IndexOf(const BatchKey& key);

    std::vector<MeshBatch> batches;
    uint32_t used = 0;
    std::unordered_map<BatchKey, uint32_t, Hash> indices;
    std::array<uint32_t, 256> hints{};  ///< Where a key of that hash was found last, which spares nearly every search.
};

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

class Texture;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    float glow = 0;  ///< 1 ignores light and shadow.
    const Texture* texture = nullptr;

    bool operator==(const MeshVertex&) const = default;
};

/// Triangles, clockwise as seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds a convex polygon, wound so that it faces the way its normals point.
    void AddPolygon(std::span<const MeshVertex> corners);
    void Append(const MeshData& other, const Mat4& placement);
    /// Merges equal vertices.
    void Weld();
};

/// Finished geometry. It never changes, and is always shared, so that a device can keep its copy for just as long.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    static std::shared_ptr<const Mesh> Create(MeshData data);

    const MeshData& Data() const { return data; }
    const engine::Bounds& Bounds() const { return bounds; }
    /// The same surface with one vertex to a corner, whose normal points out of it: what an outline is grown from.
    const Mesh& Hull() const;

private:
    explicit Mesh(MeshData data);

    MeshData data;
    engine::Bounds bounds;
    mutable std::shared_ptr<const Mesh> hull;
};

}  // namespace engine

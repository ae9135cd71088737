/*
 * Gathers triangles in an editable form and freezes them into shared geometry with a known box.
 * Polygons and placed copies of other meshes go in first, welding then lets triangles share equal
 * vertices, and creating a mesh takes the data over. The hull is derived from the finished mesh on
 * first request and kept with it.
 */
#include "engine/render/mesh.h"

#include <bit>
#include <unordered_map>

namespace engine {
namespace {

// The position alone is enough: equal vertices share it, and the full comparison tells apart those
// that differ only in normal or paint.
struct PositionHash {
    size_t operator()(const MeshVertex& vertex) const {
        size_t hash = 0;
        // Adding zero turns -0 into 0, which compares equal to it.
        for (int axis = 0; axis < 3; ++axis) hash = hash * 1000003 + std::bit_cast<uint32_t>(vertex.position[axis] + 0);
        return hash;
    }
};

}  // namespace

// Cuts the polygon into a fan, so four corners give triangles 0 1 2 and 0 2 3. A triangle without
// area is left out, but its vertices stay until Weld drops what no index uses.
void MeshData::AddPolygon(std::span<const MeshVertex> corners) {
    constexpr float kNoArea = 1e-14f;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 origin = corners[0].position;
        const Vec3 facing = Cross(corners[i].position - origin, corners[i + 1].position - origin);
        if (SqrLength(facing) < kNoArea) continue;
        const bool flip = Dot(facing, corners[0].normal + corners[i].normal + corners[i + 1].normal) < 0;
        indices.insert(indices.end(), {first, first + i + flip, first + i + !flip});
    }
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    const glm::mat3 normalPlacement = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        vertex.normal = Normalized(normalPlacement * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring placement reverses the winding, so two corners of each triangle change places to
    // restore it.
    const bool flip = glm::determinant(glm::mat3(placement)) < 0;
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        for (const size_t corner : {i, i + 1 + flip, i + 1 + !flip}) indices.push_back(first + other.indices[corner]);
    }
}

void MeshData::Weld() {
    std::unordered_map<MeshVertex, uint32_t, PositionHash> known;
    std::vector<MeshVertex> distinct;
    for (uint32_t& index : indices) {
        const auto [entry, isNew] = known.try_emplace(vertices[index], static_cast<uint32_t>(distinct.size()));
        if (isNew) distinct.push_back(vertices[index]);
        index = entry->second;
    }
    vertices = std::move(distinct);
}

std::shared_ptr<const Mesh> Mesh::Create(MeshData data) {
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<Mesh>(new Mesh(std::move(data)));
}

Mesh::Mesh(MeshData meshData) : data(std::move(meshData)) {
    if (data.vertices.empty()) return;
    // Starting at a vertex keeps the origin out of the box unless the mesh reaches it.
    bounds = {data.vertices[0].position, data.vertices[0].position};
    for (const MeshVertex& vertex : data.vertices) bounds.Include(vertex.position);
}

const Mesh& Mesh::Hull() const {
    if (hull) return *hull;
    MeshData corners = data;
    // With only positions left, Weld joins the corners of all faces that meet at a point, and the
    // normals can be summed anew.
    for (MeshVertex& vertex : corners.vertices) vertex = {.position = vertex.position};
    corners.Weld();
    for (size_t i = 0; i < corners.indices.size(); ++i) {
        // A triangle counts by its angle at the corner, so that it does not matter how a face was cut up.
        const size_t triangle = i - i % 3;
        MeshVertex& corner = corners.vertices[corners.indices[i]];
        const Vec3 toNext = corners.vertices[corners.indices[triangle + (i + 1) % 3]].position - corner.position;
        const Vec3 toLast = corners.vertices[corners.indices[triangle + (i + 2) % 3]].position - corner.position;
        // At a cube's corner each face adds 90 degrees, as one triangle or as two of 45, so the
        // sum follows the diagonal. It is not brought back to unit length.
        corner.normal += Normalized(Cross(Normalized(toNext), Normalized(toLast))) * Angle(toNext, toLast);
    }
    hull = Create(std::move(corners));
    return *hull;
}

}  // namespace engine

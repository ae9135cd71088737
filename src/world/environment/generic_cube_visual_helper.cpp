/*
 * Builds a cube mesh from a table of six faces and maps its texture coordinates by a scale and an
 * offset. Positions, normals and coordinates come from separate functions that walk `kFaces` in
 * the same order, and `GenerateCubeMesh` joins them by index. A change to the order or number of
 * vertices must therefore reach all of them, and the indices as well.
 */
#include "world/environment/generic_cube_visual_helper.h"

namespace game::GenericCubeVisualHelper {
namespace {

// `corners[i]` takes `uvs[i]`, so the two lists can only be reordered together.
struct Face {
    Vec3 normal;
    std::array<Vec3, 4> corners;  ///< Of a cube of edge 2.
    std::array<Vec2, 4> uvs;
};

constexpr std::array<Vec2, 4> kBottomUvs{{{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}};
constexpr std::array<Vec2, 4> kSideUvs{{{0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0.5f, 0}}};
constexpr std::array<Vec2, 4> kEndUvs{{{1, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {1, 0}}};
constexpr std::array<Vec2, 4> kTopUvs{{{0.5f, 1}, {0.5f, 0.5f}, {1, 0.5f}, {1, 1}}};

// The corners of a face run around its edge, never across it; `GetTriangles` depends on this.
constexpr std::array<Face, 6> kFaces{{
    {{0, -1, 0}, {{{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}}, kBottomUvs},
    {{-1, 0, 0}, {{{-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}}}, kSideUvs},
    {{0, 0, 1}, {{{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}}, kEndUvs},
    {{0, 0, -1}, {{{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}}, kEndUvs},
    {{1, 0, 0}, {{{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}}}, kSideUvs},
    {{0, 1, 0}, {{{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}}, kTopUvs},
}};

}  // namespace

MeshData GenerateCubeMesh(Vec2 uvScale, Vec2 uvOffset) {
    const std::vector<Vec3> positions = GetVertices();
    const std::vector<Vec3> normals = GetNormals();
    const std::vector<Vec2> uvs = GetUvs(uvScale, uvOffset);
    MeshData mesh{.indices = GetTriangles()};
    for (size_t i = 0; i < positions.size(); ++i) mesh.vertices.push_back({positions[i], normals[i], uvs[i]});
    return mesh;
}

MeshData CloneWithUvChanges(MeshData source, Vec2 uvScale, Vec2 uvOffset) {
    // Works on the coordinates that the source already has, so mappings add up: halving twice
    // leaves a quarter of the range.
    for (MeshVertex& vertex : source.vertices) vertex.uv = uvOffset + uvScale * vertex.uv;
    return source;
}

std::vector<Vec3> GetVertices() {
    std::vector<Vec3> vertices;
    for (const Face& face : kFaces) {
        // The table's cube has edge 2, so halving gives edge 1, from -0.5 to 0.5 on each axis.
        for (const Vec3& corner : face.corners) vertices.push_back(corner * 0.5f);
    }
    return vertices;
}

std::vector<Vec3> GetNormals() {
    std::vector<Vec3> normals;
    // Faces share no vertices, because each corner must carry the flat normal of its own face.
    // That makes 24 vertices in place of 8.
    for (const Face& face : kFaces) normals.insert(normals.end(), face.corners.size(), face.normal);
    return normals;
}

std::vector<uint32_t> GetTriangles() {
    std::vector<uint32_t> indices;
    // Splits each face along the diagonal between its corners 1 and 3: for `k` = 4 the triangles
    // are 7, 5, 4 and 7, 6, 5. By the right-hand rule both wind towards the face's normal, so
    // swapping two indices would turn a triangle inside out.
    for (uint32_t k = 0; k < kFaces.size() * 4; k += 4)
        indices.insert(indices.end(), {k + 3, k + 1, k, k + 3, k + 2, k + 1});
    return indices;
}

std::vector<Vec2> GetUvs(Vec2 uvScale, Vec2 uvOffset) {
    std::vector<Vec2> uvs;
    for (const Face& face : kFaces) {
        for (const Vec2& uv : face.uvs) uvs.push_back(uvOffset + uvScale * uv);
    }
    return uvs;
}

}  // namespace game::GenericCubeVisualHelper

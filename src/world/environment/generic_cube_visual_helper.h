#pragma once

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

/// A unit cube whose six faces share one texture: the top and the bottom take a quarter of it each, and each pair of
/// opposite sides another. Every texture coordinate is mapped to `uvOffset + uvScale * coordinate`.
namespace game::GenericCubeVisualHelper {

MeshData GenerateCubeMesh(Vec2 uvScale, Vec2 uvOffset);
MeshData CloneWithUvChanges(MeshData source, Vec2 uvScale, Vec2 uvOffset);

// Four vertices to a face, in the order bottom, left, front, back, right, top.
std::vector<Vec3> GetVertices();
std::vector<Vec3> GetNormals();
std::vector<uint32_t> GetTriangles();
std::vector<Vec2> GetUvs(Vec2 uvScale, Vec2 uvOffset);

}  // namespace game::GenericCubeVisualHelper

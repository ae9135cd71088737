/*
 * Draws lists of mesh batches in as few calls as it can. Draw copies a mesh into its own vertex
 * format on first sight, then sends large or swaying batches straight to an instanced call and
 * gathers the rest by material, outline width and texture use. Each gathered group is transformed
 * on the processor into one vertex and one index list and drawn at once. Both ways share one
 * instance buffer, refilled before each call, and set their uniforms through Prepare.
 */
#include "platform/gl/mesh_drawer.h"

#include "engine/render/material.h"

namespace platform::gl {

using namespace engine;

namespace {

/// Up to this many vertices, moving a batch's copies by hand is cheaper than a call of its own.
constexpr size_t kLargestMergedBatch = 1200;

bool CanMerge(const MeshBatch& batch) {
    const bool sways = batch.key.material && batch.key.material->sway != 0;
    // The limit counts the vertices of all copies: 50 copies of a mesh with 24 make 1200 and still
    // merge, 51 do not.
    return !sways && batch.key.mesh->Data().vertices.size() * batch.instances.size() <= kLargestMergedBatch;
}

bool IsAnimated(const Material& material) {
    return material.sway != 0 || material.scroll != Vec2(0) || Rgb(material.shimmer) != kZero;
}

Color32 Multiply(Color32 x, Color32 y) {
    // 255 acts as one, so white changes nothing; the rest rounds down, as 128 * 128 / 255 gives
    // 64.
    const auto channel = [](int a, int b) { return static_cast<uint8_t>(a * b / 255); };
    return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
}

}  // namespace

MeshDrawer::Geometry::Geometry(GLuint instanceBuffer) {
    // The layout records the index buffer and, for each attribute, the array buffer bound at that
    // moment. Later uploads to the same buffers therefore need no new setup.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    // Four floats are read from a normal of three: the fourth is the glow, which follows it in
    // Vertex.
    SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uvAndLayer));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < 3; ++row) SetAttribute(4 + row, 4, GL_FLOAT, sizeof(MeshInstance), row * sizeof(Vec4));
    SetAttribute(7, 4, GL_UNSIGNED_BYTE, sizeof(MeshInstance), offsetof(MeshInstance, tint));
    // These inputs advance once per copy instead of once per vertex.
    for (GLuint location = 4; location <= 7; ++location) glVertexAttribDivisor(location, 1);
}

// The instance buffer is declared before the merged geometry, so it already exists when the
// geometry's layout records it.
MeshDrawer::MeshDrawer(Programs& programs) : programs(programs), merged(instances) {}

int MeshDrawer::Draw(const BatchList& list, const Pass& pass) {
    int calls = 0;
    std::vector<Merger> mergers;
    for (const MeshBatch& batch : list.Batches()) {
        if (batch.key.mesh->Data().indices.empty()) continue;
        StoredMesh& mesh = Store(*batch.key.mesh);
        if (!CanMerge(batch)) {
            DrawInstanced(batch, mesh, pass);
            ++calls;
            continue;
        }
        // Mesh and mirroring are left out of the key, so batches that differ only in these can
        // share a call; AppendMerged settles both for each copy.
        const BatchKey key{.material = batch.key.material, .outlineWidth = batch.key.outlineWidth};
        // Only the mesh shader samples textures; in other passes the difference would split groups
        // for nothing.
        const bool textured = mesh.textured && pass.shader == &kMeshShader;
        const auto fits = [&](const Merger& merger) { return merger.key == key && merger.textured == textured; };
        const auto found = std::ranges::find_if(mergers, fits);
        (found != mergers.end() ? *found : mergers.emplace_back(key, textured)).batches.push_back(&batch);
    }
    for (const Merger& merger : mergers) DrawMerged(merger, pass);
    return calls + static_cast<int>(mergers.size());
}

void MeshDrawer::Sweep() {
    // Copies are filed by the mesh's address, so a dead one must go before a new mesh at the same
    // address is mistaken for it.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

MeshDrawer::StoredMesh& MeshDrawer::Store(const Mesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(&mesh);
    StoredMesh& stored = entry->second;
    if (!isNew) return stored;
    stored.source = mesh.weak_from_this();
    for (const MeshVertex& vertex : mesh.Data().vertices) {
        stored.vertices.push_back({vertex.position, vertex.normal, vertex.glow,
                                   Vec3(vertex.uv, surfaces.LayerOf(vertex.texture)), vertex.color});
        // One textured vertex is enough to make the whole mesh need the sampling variant.
        stored.textured |= vertex.texture != nullptr;
    }
    return stored;
}

void MeshDrawer::DrawInstanced(const MeshBatch& batch, StoredMesh& mesh, const Pass& pass) {
    const std::vector<uint32_t>& indices = batch.key.mesh->Data().indices;
    if (!mesh.geometry) {
        mesh.geometry.emplace(instances);
        Upload(GL_ARRAY_BUFFER, mesh.geometry->vertices, mesh.vertices, GL_STATIC_DRAW);
        // Binding an index buffer changes the current layout, which is the new one, as its
        // constructor has just left it bound.
        Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.geometry->indices, indices, GL_STATIC_DRAW);
    }
    Prepare(batch.key, mesh.textured, pass);
    glBindVertexArray(mesh.geometry->layout);
    Upload(GL_ARRAY_BUFFER, instances, batch.instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
}

void MeshDrawer::DrawMerged(const Merger& merger, const Pass& pass) {
    mergedVertices.clear();
    mergedIndices.clear();
    for (const MeshBatch* batch : merger.batches) AppendMerged(*batch);

    Prepare(merger.key, merger.textured, pass);
    glBindVertexArray(merged.layout);
    // Placement and tint are already in the vertices, so the single instance is an identity matrix
    // in white.
    Upload(GL_ARRAY_BUFFER, instances, std::array{MeshInstance(Mat4(), Color32::From(kWhite))}, GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, merged.vertices, mergedVertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, merged.indices, mergedIndices, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mergedIndices.size()), GL_UNSIGNED_INT, nullptr, 1);
}

void MeshDrawer::AppendMerged(const MeshBatch& batch) {
    const std::vector<Vertex>& vertices = meshes.at(batch.key.mesh).vertices;
    const std::vector<uint32_t>& indices = batch.key.mesh->Data().indices;
    for (const MeshInstance& instance : batch.instances) {
        const auto first = static_cast<uint32_t>(mergedVertices.size());
        // glm builds matrices from columns, so the rows go in as columns and are then transposed.
        const Mat4 placement = glm::transpose(Mat4(instance.rows[0], instance.rows[1], instance.rows[2], Vec4()));
        const glm::mat3 turn(placement);
        for (Vertex vertex : vertices) {
            vertex.position = TransformPoint(placement, vertex.position);
            vertex.normal = turn * vertex.normal;
            vertex.color = Multiply(vertex.color, instance.tint);
            mergedVertices.push_back(vertex);
        }
        // Indices count from the copy's first vertex: for a second copy of 24 vertices, index 3
        // becomes 27.
        const auto moved = [first](uint32_t index) { return first + index; };
        if (batch.key.mirrored) {
            // Mirroring flips the winding, and the merged call has one front face for all. Reading
            // the indices backwards turns 0, 1, 2 into 2, 1, 0 and keeps every triangle whole.
            std::transform(indices.rbegin(), indices.rend(), std::back_inserter(mergedIndices), moved);
        } else {
            std::transform(indices.begin(), indices.end(), std::back_inserter(mergedIndices), moved);
        }
    }
}

void MeshDrawer::Prepare(const BatchKey& key, bool textured, const Pass& pass) {
    const Material* material = key.material;
    const int layer = material ? surfaces.LayerOf(material->texture) : 0;
    const bool samples = pass.shader == &kMeshShader && (textured || layer > 0);
    const Program& program =
        programs.Use(*pass.shader, {true, samples, material && IsAnimated(*material), pass.shadowTaps});
    // A variant may lack some of these uniforms; their location is then -1, which OpenGL ignores.
    program.Set("sway", material ? material->sway : 0);
    program.Set("shimmerAndGlow", material ? Vec4(Rgb(material->shimmer), material->glow) : Vec4());
    program.Set("scrollAndLayer", material ? Vec3(material->scroll, layer) : Vec3());
    program.Set("width", key.outlineWidth * pass.outlineScale);
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
}

}  // namespace platform::gl

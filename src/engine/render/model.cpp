/*
 * Builds a model's pieces, one for each pair of slot and translucency, in every level of detail.
 * Reading a file or appending another model only adds to drafts. The first request for pieces or
 * bounds turns the drafts into finished meshes, so geometry may be added in many steps and is
 * welded once for each batch.
 */
#include "engine/render/model.h"

#include "engine/render/material.h"
#include "engine/render/modelling/model_part.h"
#include "engine/render/modelling/voxel_grid.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct ModelFile {
    static void Describe(Schema<ModelFile>& schema) {
        schema.Field("bevel", &ModelFile::bevel);
        schema.Field("boxes", &ModelFile::boxes);
        schema.Field("voxels", &ModelFile::voxels);
        schema.Field("materials", &ModelFile::materials);
    }

    float bevel = 0;
    std::vector<ModelPart> boxes;
    std::optional<VoxelGrid> voxels;
    std::vector<const Material*> materials;
};

/// Drops all that a shadow has no use for, which lets many more vertices be shared.
void KeepOnlyPositions(MeshData& mesh) {
    for (MeshVertex& vertex : mesh.vertices) vertex = {.position = vertex.position, .normal = kUp};
}

}  // namespace

REGISTER_TYPE(Model);

// One mesh serves all three details and skips the drafts, so it is neither welded nor stripped for
// shadows.
Model::Model(MeshData data) {
    const auto mesh = Mesh::Create(std::move(data));
    pieces.push_back({.meshes = {mesh, mesh, mesh}});
    bounds = mesh->Bounds();
}

void Model::Append(const Model& other, const Mat4& placement) {
    for (const ModelPiece& piece : other.Pieces()) {
        for (const Detail detail : kDetails) {
            DraftOf(piece.slot, piece.translucent, detail).Append(piece.At(detail).Data(), placement);
        }
    }
}

// The highest slot decides, not the number in use: a single piece in slot 3 gives 4. An empty
// model still has one slot.
int Model::SlotCount() const {
    int count = 1;
    for (const ModelPiece& piece : Pieces()) count = std::max(count, piece.slot + 1);
    return count;
}

void Model::Read(const Json& json, Reader& reader) {
    const auto file = reader.Get<ModelFile>(json);
    materials = file.materials;
    for (const ModelPart& part : file.boxes) {
        const std::vector<Mat4> placements = part.Placements();
        if (part.model) {
            // A nested model brings its own slots and colours; the part adds only its placements.
            for (const Mat4& placement : placements) Append(*part.model, placement);
            continue;
        }
        for (const Detail detail : kDetails) {
            // The shape is built once for each detail and then stamped at every placement.
            const MeshData shape = part.Build(detail, file.bevel);
            for (const Mat4& placement : placements)
                DraftOf(part.slot, part.color.a < 1, detail).Append(shape, placement);
        }
    }
    if (file.voxels) {
        const MeshData voxels = file.voxels->Build();
        for (const Detail detail : kDetails) DraftOf(0, false, detail).Append(voxels, Mat4());
    }
}

// The reference holds only until the next call, which may add a draft and move the others.
MeshData& Model::DraftOf(int slot, bool translucent, Detail detail) {
    const auto matches = [&](const Draft& draft) { return draft.slot == slot && draft.translucent == translucent; };
    const auto found = std::ranges::find_if(pending, matches);
    Draft& draft = found != pending.end() ? *found : pending.emplace_back(slot, translucent);
    return draft.meshes[static_cast<size_t>(detail)];
}

void Model::Finish() const {
    // The drafts are taken out first, so that Pieces and Bounds no longer find anything pending.
    for (Draft& draft : std::exchange(pending, {})) {
        // This must come before welding: a plain box has 24 vertices while its faces differ in
        // normal, and 8 once they do not.
        KeepOnlyPositions(draft.meshes[static_cast<size_t>(Detail::Shadow)]);
        ModelPiece& piece = pieces.emplace_back(draft.slot, draft.translucent);
        for (size_t detail = 0; detail < kDetails.size(); ++detail) {
            draft.meshes[detail].Weld();
            piece.meshes[detail] = Mesh::Create(std::move(draft.meshes[detail]));
        }
        // The shadow form may be shrunk or lack small parts, so the box is measured on the plain
        // form, where parts have their full extent. The first piece replaces the default box and
        // later ones widen it.
        const engine::Bounds& box = piece.At(Detail::Plain).Bounds();
        if (pieces.size() == 1) bounds = box;
        bounds.Include(box.min);
        bounds.Include(box.max);
    }
}

}  // namespace engine

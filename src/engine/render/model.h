#pragma once

#include "engine/content/asset.h"
#include "engine/render/mesh.h"

namespace engine {

struct Material;

/// The forms in which a model is kept: as authored, without bevels, and only what matters to a shadow.
enum class Detail { Full, Plain, Shadow };
inline constexpr std::array kDetails{Detail::Full, Detail::Plain, Detail::Shadow};

/// The triangles of a model that one material draws.
struct ModelPiece {
    const Mesh& At(Detail detail) const { return *meshes[static_cast<size_t>(detail)]; }

    int slot = 0;
    bool translucent = false;
    std::array<std::shared_ptr<const Mesh>, kDetails.size()> meshes;
};

/// Geometry to draw: a list of coloured boxes from `content/models` (see docs/drawing.md), or made by the program.
class Model : public Asset {
public:
    static constexpr std::array kFolders{"models"};

    Model() = default;
    /// A model of one procedural mesh.
    explicit Model(MeshData data);

    /// Adds another model's geometry to its own, slot by slot.
    void Append(const Model& other, const Mat4& placement);

    const std::vector<ModelPiece>& Pieces() const {
        if (!pending.empty()) Finish();
        return pieces;
    }
    const engine::Bounds& Bounds() const {
        if (!pending.empty()) Finish();
        return bounds;
    }
    int SlotCount() const;
    /// The slot's entry in `chosen` where there is one, else the model's own. Null is the plain material.
    const Material* MaterialOf(size_t slot, std::span<const Material* const> chosen) const {
        if (slot < chosen.size() && chosen[slot]) return chosen[slot];
        return slot < materials.size() ? materials[slot] : nullptr;
    }

private:
    /// Geometry that is still being gathered.
    struct Draft {
        int slot = 0;
        bool translucent = false;
        std::array<MeshData, kDetails.size()> meshes;
    };

    void Read(const Json& json, Reader& reader) override;
    MeshData& DraftOf(int slot, bool translucent, Detail detail);
    void Finish() const;

    std::vector<const Material*> materials;
    mutable std::vector<Draft> pending;
    mutable std::vector<ModelPiece> pieces;
    mutable engine::Bounds bounds;
};

}  // namespace engine

/*
 * Replaces a plant's still material with a swaying one on creation, if the remote switch for its
 * kind is on. Grass and leaves differ only in their switch and in the list they take from
 * `GrassDataConfig`; the search and the swap are shared. Without a configuration, plants stay
 * still.
 */
#include "world/environment/grass_controller.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/game.h"
#include "foundation/remote/ab_controller.h"

namespace game {
namespace {

/// What the first plant of a kind finds out holds for the whole run.
template <bool ABRemoteData::*Switch>
struct Swaying {
    // The switch is a template argument, which makes grass and leaves separate types, so
    // `PerRuntime` is asked for a separate result for each.
    bool isOn = Game::AbController().RemoteData().*Switch;
    const GrassDataConfig* config = Assets::Load<GrassDataConfig>("Configs/GrassDataConfig");
};

}  // namespace

REGISTER_TYPE(GrassDataConfig);
REGISTER_TYPE(GrassController);
REGISTER_TYPE(LeavesController);

void GrassData::Describe(Schema<GrassData>& schema) {
    schema.Field("OriginMaterial", &GrassData::OriginMaterial).Required();
    schema.Field("WavedMaterial", &GrassData::WavedMaterial).Required();
}

void GrassDataConfig::Describe(Schema<GrassDataConfig>& schema) {
    schema.Field("GrassData", &GrassDataConfig::GrassData);
    schema.Field("LeavesData", &GrassDataConfig::LeavesData);
}

void GrassCommonPart::CreatedImplementation(const std::vector<GrassData>& data) {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    const Material* material = renderer ? renderer->Material() : nullptr;
    if (!material) return;
    const auto entry = std::ranges::find_if(data, [&](const GrassData& each) {
        // Looks for the origin's name inside the present one, so `Leaf (Instance)` still matches
        // `Leaf`. `LeafBig` matches it too, and the first match wins, so an entry with a longer
        // name has to come before one whose name it contains.
        return each.OriginMaterial && material->Name().find(each.OriginMaterial->Name()) != std::string::npos;
    });
    // The renderer cannot be null here, since `material` came from it. With no matching entry the
    // plant keeps its material.
    if (entry != data.end()) renderer->SetMaterial(entry->WavedMaterial);
}

void GrassController::OnCreate() {
    const auto& grass = PerRuntime<Swaying<&ABRemoteData::useGrass>>();
    if (grass.isOn && grass.config) CreatedImplementation(grass.config->GrassData);
}

void LeavesController::OnCreate() {
    const auto& leaves = PerRuntime<Swaying<&ABRemoteData::useLeaves>>();
    if (leaves.isOn && leaves.config) CreatedImplementation(leaves.config->LeavesData);
}

}  // namespace game

/*
 * Draws a tinted copy of the item's model in each node of a site that is still waiting. The models
 * are looked up once at start, then `Submit` walks the site's nodes and reads their current state,
 * so nothing has to be told when a node is filled.
 */
#include "world/patterns/pattern_blueprint.h"

#include "engine/render/frame/picture_builder.h"
#include "engine/render/mesh_renderer.h"
#include "world/patterns/things_pattern.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

const Model* ModelOf(const ThingConfig& config) {
    // An item is made only to read the model from its renderer, and is destroyed again before
    // returning.
    const ThingPtr sample = config.CrateOne(kZero);
    const auto renderer = sample->Visual() ? sample->Visual()->GetComponent<MeshRenderer>() : nullptr;
    const Model* model = renderer ? renderer->Model() : nullptr;
    sample->Destroy();
    return model;
}

}  // namespace

REGISTER_TYPE(PatternBlueprint);

void PatternBlueprint::Describe(Schema<PatternBlueprint>& schema) {
    schema.Field("pattern", &PatternBlueprint::pattern).Required();
    schema.Field("tint", &PatternBlueprint::tint);
    schema.Field("shrink", &PatternBlueprint::shrink);
}

void PatternBlueprint::OnStart() {
    flights = FindComponent<ThingsPositionManager>();
    for (const ThingConfig* config : pattern->AllThingTypes()) models[config] = ModelOf(*config);
}

void PatternBlueprint::Submit(PictureBuilder& picture) const {
    if (!pattern || !flights) return;
    const Mat4& site = pattern->Object().LocalToWorld();
    const ModelLook look{.tint = tint, .castsShadows = false};
    for (const auto& [config, nodes] : pattern->NodesMap()) {
        // Null for an item without a renderer or one that was not among the site's types at start;
        // its nodes are not drawn.
        const Model* model = models.ValueOr(config, nullptr);
        for (const auto& [node, index, thing] : nodes) {
            // A node is marked as filled as soon as its item sets off, so the copy stays while the
            // position manager still holds that item.
            if (!model || (thing && !flights->Contains(*thing))) continue;
            picture.AddModel(*model, site * Compose(node.Position, Euler(node.Rotation), node.Scale * shrink), look);
        }
    }
}

}  // namespace game

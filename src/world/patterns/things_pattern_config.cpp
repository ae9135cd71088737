/*
 * Turns a construction's drawing into plain nodes once the asset is loaded, so that whoever reads
 * `Nodes` needs to know nothing of cells, legends or layers. The schema fills the fields first,
 * then each drawn character is looked up in the legend and appended behind the nodes that the
 * content listed itself. The bounds are worked out from the joint list.
 */
#include "world/patterns/things_pattern_config.h"

#include "engine/render/texture.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(ThingsPatternConfig);

void ThingsPatternConfig::Node::Describe(Schema<Node>& schema) {
    schema.Field("Thing", &Node::Thing);
    schema.Field("Position", &Node::Position);
    schema.Field("Rotation", &Node::Rotation);
    schema.Field("Scale", &Node::Scale);
}

void ThingsPatternConfig::Symbol::Describe(Schema<Symbol>& schema) {
    schema.Field("Thing", &Symbol::thing).Required();
    schema.Field("Offset", &Symbol::offset);
    schema.Field("Rotation", &Symbol::rotation);
    schema.Field("Scale", &Symbol::scale);
}

// A bare text sets the item alone, so offset, rotation and scale keep their defaults.
void ThingsPatternConfig::Symbol::Read(const Json& json, Reader& reader) {
    if (json.IsText()) {
        reader.Read(json, thing);
    } else {
        reader.ReadFields(json, *this);
    }
}

void ThingsPatternConfig::Describe(Schema<ThingsPatternConfig>& schema) {
    schema.Field("Nodes", &ThingsPatternConfig::Nodes);
    schema.Field("CustomSprite", &ThingsPatternConfig::CustomSprite);
    schema.Field("CustomDescription", &ThingsPatternConfig::CustomDescription);
    schema.Field("Stages", &ThingsPatternConfig::Stages);
    schema.Field("Cell", &ThingsPatternConfig::cell);
    schema.Field("Legend", &ThingsPatternConfig::legend);
    schema.Field("Layers", &ThingsPatternConfig::layers);
}

// The drawing stands on the ground, centred on the site.
void ThingsPatternConfig::OnLoaded() {
    size_t width = 0;
    size_t depth = 0;
    for (const auto& layer : layers) {
        // The widest row and the deepest layer of the whole drawing count, so all layers share one
        // origin and a smaller one is not centred by itself.
        depth = std::max(depth, layer.size());
        for (const std::string& row : layer) width = std::max(width, row.size());
    }

    // With 3 columns and 2 rows this is (-1, 0.5, 0.5): x runs over -1, 0, 1 and z over 0.5, -0.5,
    // while the bottom layer's middle is half a cell above the ground.
    const Vec3 firstCell = Vec3(1 - static_cast<float>(width), 1, static_cast<float>(depth) - 1) * 0.5f;
    for (size_t y = 0; y < layers.size(); ++y) {
        for (size_t z = 0; z < layers[y].size(); ++z) {
            AddRow(layers[y][z], firstCell + Vec3(0, y, -static_cast<float>(z)));
        }
    }
}

void ThingsPatternConfig::AddRow(std::string_view row, Vec3 start) {
    for (size_t x = 0; x < row.size(); ++x) {
        if (row[x] == '.' || row[x] == ' ') continue;
        const Symbol* symbol = legend.Find(row.substr(x, 1));
        if (!symbol) throw ContentError(fmt::format("the legend lacks '{}', of the row \"{}\"", row[x], row));
        const Vec3 place = start + Vec3(x, 0, 0) + symbol->offset;
        // Position and scale go from cells to units here; the rotation has no measure to convert.
        Nodes.push_back({symbol->thing, place * cell, symbol->rotation, symbol->scale * cell});
    }
}

Bounds ThingsPatternConfig::CalculateBounds() const {
    if (Nodes.empty()) return {};
    // Starts from a real node, because an empty box would draw the origin into the result.
    Bounds bounds{Nodes.front().Position, Nodes.front().Position};
    for (const Node& node : Nodes) bounds.Include(node.Position);
    return bounds;
}

}  // namespace game

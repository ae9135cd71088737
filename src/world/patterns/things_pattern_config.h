#pragma once

#include "world/patterns/pattern_stage.h"

namespace engine {
class Sprite;
}

namespace game {

/// What a construction is made of. Its asset name is the site's save name and the key of its remote tunings.
/// Content lists `Nodes`, or draws them as `Layers` of characters that a `Legend` explains, or both.
class ThingsPatternConfig : public Asset {
public:
    /// A place for one item, local to the site.
    struct Node {
        static void Describe(Schema<Node>& schema);

        const ThingConfig* Thing = nullptr;  ///< A node without one is passed over.
        Vec3 Position;
        Vec3 Rotation;  ///< Euler angles.
        Vec3 Scale = kOne;
    };

    static void Describe(Schema<ThingsPatternConfig>& schema);

    /// The box around the nodes' positions.
    Bounds CalculateBounds() const;

    std::vector<Node> Nodes;
    const Sprite* CustomSprite = nullptr;
    TextKey CustomDescription;
    std::vector<PatternStage> Stages;

private:
    /// What a character of the drawing stands for: an item's path, or a node whose measures are in cells.
    struct Symbol {
        static void Describe(Schema<Symbol>& schema);
        void Read(const Json& json, Reader& reader);

        const ThingConfig* thing = nullptr;
        Vec3 offset;
        Vec3 rotation;
        Vec3 scale = kOne;
    };

    void OnLoaded() override;
    /// `start` is the middle of the row's first cell, in cells.
    void AddRow(std::string_view row, Vec3 start);

    float cell = 1;  ///< The edge of a drawn block.
    OrderedMap<std::string, Symbol> legend;
    std::vector<std::vector<std::string>> layers;  ///< Bottom first; a layer's first row is its far one.
};

}  // namespace game

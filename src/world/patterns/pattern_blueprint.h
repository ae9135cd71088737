#pragma once

#include "engine/render/renderer.h"
#include "world/patterns/pattern_node.h"

namespace engine {
class Model;
}

namespace game {

class ThingsPattern;
class ThingsPositionManager;

/// Shows what a site will become: a see-through copy of the item in each node that still waits for one.
class PatternBlueprint : public Renderer {
public:
    static void Describe(Schema<PatternBlueprint>& schema);

private:
    void OnStart() override;
    void Submit(PictureBuilder& picture) const override;

    Ref<ThingsPattern> pattern;
    Color tint;
    float shrink = 1;  ///< A factor on each copy's size, which sets it apart from its neighbours.

    OrderedMap<const ThingConfig*, const Model*> models;
    Ref<ThingsPositionManager> flights;
};

}  // namespace game

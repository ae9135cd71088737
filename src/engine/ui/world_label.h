#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text_block.h"

namespace engine {

/// Rich text in the world, centred on its object and read from its -z side.
class WorldLabel : public FlatRenderer {
public:
    static void Describe(Schema<WorldLabel>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }

private:
    void Draw(SpriteList& list, const View& view) const override;

    std::string text;
    float size = 0.5f;  ///< World units to the em.
    engine::Color color;
    float outline = TextStyle().outline;
    engine::Color outlineColor = TextStyle().outlineColor;
    Facing facing = Facing::Forward;

    mutable TextBlock block;
};

}  // namespace engine

#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;
class UiRect;

/// Something drawn in its object's rectangle: over its parent and its earlier siblings, under its children.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    /// Whether it stops touches from reaching what lies under it. Buttons and other handlers always do.
    bool Blocks() const { return blocks; }
    void SetBlocks(bool value) { blocks = value; }
    UiRect& Rectangle() const;

    virtual void Draw(Painter& painter, const Rect& rect) = 0;

private:
    engine::Color color;
    bool blocks = false;
};

}  // namespace engine

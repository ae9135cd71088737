#pragma once

#include "engine/render/renderer.h"

namespace engine {

enum class OutlineMode {
    Visible,  ///< Hidden by what stands before it.
    Always,   ///< The outline, and what it surrounds, show through everything.
};
DESCRIBE_ENUM(OutlineMode, Visible, Always);

/// A line around every mesh of its object and the objects below it.
class Outline : public Renderer {
public:
    static void Describe(Schema<Outline>& schema);

    OutlineMode Mode() const { return mode; }
    void SetMode(OutlineMode value) { mode = value; }
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    /// In thousandths of the picture's height.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }

private:
    void Submit(PictureBuilder& picture) const override;

    OutlineMode mode = OutlineMode::Visible;
    engine::Color color;
    float width = 2;
};

}  // namespace engine

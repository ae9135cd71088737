#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;
class Texture;

/// How an image shows only a share of itself: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A tinted sprite, or a plain colour without one. A sliced sprite stretches over the rectangle and keeps its corners,
/// also at the end of a fill; any other keeps its proportions inside the rectangle.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const engine::Sprite* Sprite() const { return sprite; }
    void SetSprite(const engine::Sprite* value) { sprite = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }
    void SetGreyscale(bool value) { greyscale = value; }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    const engine::Sprite* sprite = nullptr;
    FillMethod fill = FillMethod::Horizontal;
    float fillAmount = 1;
    float sliceScale = 1;  ///< Canvas units to a pixel of a sliced sprite's corners.
    bool stretch = false;  ///< Gives up the proportions of a sprite that is not sliced.
    bool greyscale = false;
};

/// A texture stretched or tiled over the rectangle: a pattern that scrolls, or what a camera sees.
class TextureImage : public Graphic {
public:
    static void Describe(Schema<TextureImage>& schema);

    const engine::Texture* Texture() const { return texture; }
    void SetTexture(const engine::Texture* value) { texture = value; }
    /// Scrolls a tiled texture, in tiles.
    Vec2 UvOffset() const { return uvOffset; }
    void SetUvOffset(Vec2 value) { uvOffset = value; }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    const engine::Texture* texture = nullptr;
    float tile = 0;  ///< The side of one repeat in canvas units; 0 for no repeats.
    Vec2 uvOffset;
};

}  // namespace engine

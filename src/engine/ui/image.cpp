/*
 * Draws sprites, plain colours and textures through the painter. An image first settles its area,
 * then cuts it down to the fill amount and draws a sector, a sliced sprite or a quad. A texture
 * image is a single quad that repeats by letting its texture coordinates run past 1.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/anchor.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

const Rect kWholeTexture{{0, 0}, {1, 1}};

Rect WithProportions(Vec2 size, const Rect& area) {
    // The smaller ratio makes both sides fit: 100 by 50 in an area of 200 by 200 has ratios 2 and
    // 4 and becomes 200 by 100, centred by the default anchor.
    const Vec2 ratio = area.Size() / size;
    return Anchor().Align(size * std::min(ratio.x, ratio.y), area);
}

}  // namespace

REGISTER_TYPE(Image);
REGISTER_TYPE(TextureImage);

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("sliceScale", &Image::sliceScale);
    schema.Field("stretch", &Image::stretch);
    schema.Field("greyscale", &Image::greyscale);
}

void Image::Draw(Painter& painter, const Rect& rect) {
    const SpriteStyle style{.grey = greyscale ? 1.0f : 0.0f};
    const bool sliced = sprite && sprite->IsSliced();
    const Rect area = sprite && !sliced && !stretch ? WithProportions(sprite->Size(), rect) : rect;
    if (fill == FillMethod::Radial) return painter.Sector(sprite, area, fillAmount, Color(), style);

    const int axis = fill == FillMethod::Horizontal ? 0 : 1;
    Rect shown = area;
    shown.max[axis] = Lerp(area.min[axis], area.max[axis], fillAmount);
    if (sliced) return painter.Sliced(*sprite, shown, sliceScale, Color(), style);
    Rect uv = kWholeTexture;
    // Cuts the texture by the same share as the area, so a half-filled image shows half the sprite
    // instead of squeezing in all of it.
    uv.max[axis] = fillAmount;
    painter.Quad(sprite, shown, uv, Color(), style);
}

void TextureImage::Describe(Schema<TextureImage>& schema) {
    schema.Base<Graphic>();
    schema.Field("texture", &TextureImage::texture);
    schema.Field("tile", &TextureImage::tile);
    schema.Field("uvOffset", &TextureImage::uvOffset);
}

void TextureImage::Draw(Painter& painter, const Rect& rect) {
    if (!texture) return;
    // Whole tiles make no difference to a repeating pattern: 2.25 starts at 0.25, and -0.25 at
    // 0.75.
    const Vec2 start = glm::fract(uvOffset);
    // A rectangle 300 wide with a tile of 100 spans 3 repeats.
    painter.Quad(texture, rect, tile > 0 ? Rect{start, start + rect.Size() / tile} : kWholeTexture, Color());
}

}  // namespace engine

/*
 * Draws a sprite as up to nine rectangles, so that its rim keeps its width while the middle
 * stretches. The facing decides the placement, and Reach gives the culling radius.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_list.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {

REGISTER_TYPE(SpriteRenderer);

Quat FacingRotation(Facing facing, Quat rotation, const View& view) {
    if (facing == Facing::Camera) return view.rotation;
    return facing == Facing::Ground ? rotation * AngleAxis(90, kRight) : rotation;
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<FlatRenderer>();
    schema.Field("sprite", &SpriteRenderer::sprite);
    schema.Field("size", &SpriteRenderer::size);
    schema.Field("color", &SpriteRenderer::color);
    schema.Field("facing", &SpriteRenderer::facing);
    schema.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
}

Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->Size() / pixelsPerUnit : Vec2(1));
}

float SpriteRenderer::Reach() const {
    // Half the diagonal times the length of the scale, which is never too small: size (3, 4) at
    // scale 1 gives about 4.33, where 2.5 would do.
    return Length(Size()) * Length(Object().Scale()) * 0.5f;
}

void SpriteRenderer::Draw(SpriteList& list, const View& view) const {
    if (!sprite || color.a <= 0) return;
    // A camera-facing sprite drops its object's rotation. Otherwise LocalToWorld already holds it,
    // so FacingRotation gets a plain Quat.
    const Mat4 placement = facing == Facing::Camera
                               ? Compose(Object().Position(), view.rotation, Object().Scale())
                               : Object().LocalToWorld() * glm::mat4_cast(FacingRotation(facing, Quat(), view));
    const Vec2 half = Size() * 0.5f;
    const Border& border = sprite->Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // A 100 pixel wide sprite with 20 pixel rims, drawn 2 units wide, is cut at -1, -0.8, 0.8 and
    // 1. Stopping at 0 keeps the rims of a small sprite from crossing.
    const std::array cuts{-half, glm::min(low / pixelsPerUnit - half, 0.0f),
                          glm::max(half - high / pixelsPerUnit, 0.0f), half};
    const std::array uvs{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect area = slice(cuts);
            // Without a border the rim slices are empty and one rectangle remains.
            if (area.Width() > 0 && area.Height() > 0) list.AddRect(sprite, placement, area, slice(uvs), color);
        }
    }
}

}  // namespace engine

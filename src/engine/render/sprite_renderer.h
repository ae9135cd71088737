#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// How a flat thing is turned, before its object's own rotation.
enum class Facing {
    Forward,  ///< Upright, seen from -z.
    Ground,   ///< Lying flat, its top toward +z.
    Camera,   ///< Toward the viewer, whatever the object's rotation.
};
DESCRIBE_ENUM(Facing, Forward, Ground, Camera);

/// The rotation that takes the plane z = 0 to where a flat thing on an object with `rotation` lies.
Quat FacingRotation(Facing facing, Quat rotation, const View& view);

/// A picture in the world, centred on its object and unlit.
class SpriteRenderer : public FlatRenderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const engine::Sprite* Sprite() const { return sprite; }
    void SetSprite(const engine::Sprite* value) { sprite = value; }
    /// In the object's units. Unless one is set, it follows from the sprite's pixels.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

private:
    void Draw(SpriteList& list, const View& view) const override;
    float Reach() const override;
    bool LiesOnGround() const override { return facing == Facing::Ground; }

    const engine::Sprite* sprite = nullptr;
    std::optional<Vec2> size;
    engine::Color color;
    Facing facing = Facing::Forward;
    float pixelsPerUnit = 100;
};

}  // namespace engine

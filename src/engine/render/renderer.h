#pragma once

#include "engine/scene/component.h"

namespace engine {

class PictureBuilder;
class SpriteList;
struct View;

/// A component that shows something while it is enabled. A subclass that overrides `OnEnable` or `OnDisable` calls
/// the one here too.
class Renderer : public Component {
public:
    /// Adds what it shows to one camera's picture. It is called only for frames that are really drawn, so it must
    /// change nothing that the game can see.
    virtual void Submit(PictureBuilder& picture) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    size_t listIndex = 0;
};

/// When a flat thing is drawn, among the others of a picture.
enum class SpriteLayer {
    Ground,  ///< Before see-through meshes.
    World,
    OnTop,  ///< Last, and through whatever stands before it.
};

/// A renderer of pictures or text in the world. Those of a layer are drawn by rising `order`, then from far to near.
class FlatRenderer : public Renderer {
public:
    static void Describe(Schema<FlatRenderer>& schema);

protected:
    /// Adds its quads, in world space.
    virtual void Draw(SpriteList& list, const View& view) const = 0;
    /// How far from its object it may extend, in world units.
    virtual float Reach() const { return 8; }
    virtual bool LiesOnGround() const { return false; }

private:
    void Submit(PictureBuilder& picture) const final;

    int order = 0;
    bool onTop = false;
};

}  // namespace engine

/*
 * Enters renderers in the render system's list while they are enabled, and gives flat ones a
 * shared Submit that culls them, picks their layer and leaves the quads to Draw.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame/picture_builder.h"
#include "engine/render/render_system.h"

namespace engine {

void Renderer::OnEnable() {
    Rendering().Add(*this);
}

void Renderer::OnDisable() {
    Rendering().Remove(*this);
}

void FlatRenderer::Describe(Schema<FlatRenderer>& schema) {
    schema.Field("order", &FlatRenderer::order);
    schema.Field("onTop", &FlatRenderer::onTop);
}

void FlatRenderer::Submit(PictureBuilder& picture) const {
    const Vec3 position = Object().Position();
    if (!picture.Sees(position, Reach())) return;
    // onTop wins over lying on the ground.
    const SpriteLayer layer = onTop ? SpriteLayer::OnTop : LiesOnGround() ? SpriteLayer::Ground : SpriteLayer::World;
    Draw(picture.BeginSprites(layer, order, position), picture.View());
}

}  // namespace engine

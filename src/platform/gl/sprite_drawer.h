#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/sprite_list.h"
#include "platform/gl/program.h"
#include "platform/gl/sprite_atlas.h"

namespace platform::gl {

/// Draws lists of quads. Only a change of clip, a tiled picture or a camera's texture costs another call.
class SpriteDrawer {
public:
    /// The space that the quads are in.
    struct Space {
        engine::Mat4 toClip;
        engine::Vec2 pixels;
        bool fogged = false;
    };

    explicit SpriteDrawer(Programs& programs);

    /// Tells it which texture holds what a camera drew.
    void SetCameraTexture(const engine::Texture* texture, GLuint id) { cameraTextures[texture] = id; }
    /// Returns the number of draw calls.
    int Draw(const engine::SpriteList& list, const Space& space);

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec2 uv;
        engine::Color32 color;
        engine::Color32 outline;
        engine::Vec4 style;
    };

    void AddRun(std::span<const engine::SpriteQuad> run, const Space& space);
    GLuint TiledTexture(const engine::Texture& texture);
    void Select(GLuint texture, const std::optional<engine::Rect>& area);
    void Flush();

    Programs& programs;
    SpriteAtlas atlas;
    std::unordered_map<const engine::Texture*, GLuint> cameraTextures;
    std::unordered_map<const engine::Texture*, Texture> tiledTextures;
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;

    // The call that is being gathered.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    GLuint source = 0;
    std::optional<engine::Rect> clip;
    int calls = 0;
};

}  // namespace platform::gl

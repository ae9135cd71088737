#pragma once

#include "platform/gl/mesh_drawer.h"
#include "platform/gl/render_target.h"
#include "platform/gl/scene_uniforms.h"
#include "platform/gl/sprite_drawer.h"
#include "platform/gl/water_drawer.h"

namespace platform::gl {

/// Draws the engine's frames with OpenGL ES 3.0. It needs a current context for as long as it lives.
class FrameDrawer {
public:
    FrameDrawer();

    /// Draws into a framebuffer of the frame's size that has a depth buffer. Returns the number of draw calls.
    int Draw(const engine::Frame& frame, GLuint framebuffer);

private:
    void DrawToTexture(const engine::Frame& frame, const engine::CameraPicture& picture);
    void DrawToScreen(const engine::Frame& frame, const engine::CameraPicture& picture, GLuint framebuffer);
    void DrawOverlay(const engine::Frame& frame);

    void SetScene(const engine::Frame& frame, const engine::CameraPicture& picture);
    void DrawShadows(const engine::CameraPicture& picture, int mapSize);
    void DrawPicture(const engine::Frame& frame, const engine::CameraPicture& picture);
    void DrawOutlines(const engine::BatchList& outlines, const engine::View& view);
    void DrawBackdrop(const engine::Frame& frame, const engine::CameraPicture& picture, int shadowTaps);
    void DrawTranslucent(const engine::BatchList& list, const MeshDrawer::Pass& pass);
    void DrawSprites(const engine::SpriteList& list, const SpriteDrawer::Space& space, bool depthTested);
    const engine::Sky& SkyOf(const engine::CameraPicture& picture) const;

    Programs programs;
    MeshDrawer meshes{programs};
    SpriteDrawer sprites{programs};
    WaterDrawer water{programs};
    Buffer sceneBuffer;
    VertexArray noVertices;
    RenderTarget shadowMap;
    RenderTarget multisampled;
    std::unordered_map<const engine::RenderTexture*, RenderTarget> cameraTargets;
    RenderTarget multisampledTexture;
    engine::Sky clearDay;
    int calls = 0;
};

}  // namespace platform::gl

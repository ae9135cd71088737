#pragma once

#include "engine/render/frame/frame.h"
#include "platform/gl/objects.h"
#include "platform/gl/program.h"
#include "platform/gl/render_target.h"

namespace bench {

/// The least that OpenGL can be asked to do to show the cubes of a picture exactly as the game shows them: the same
/// vertices, texture, shader and light, drawn with a clear, an upload and one instanced call. Of the game's drawing
/// code it uses only the shader's text and the layout of its light.
class BareCubes {
public:
    /// Throws unless the batch's mesh has at most one texture.
    BareCubes(const engine::Frame& frame, const engine::CameraPicture& picture, const engine::MeshBatch& cubes);

    /// Waits until it is drawn.
    void Draw(const std::vector<engine::MeshInstance>& cubes);
    /// What the last draw showed.
    engine::Bitmap Capture() const;

private:
    glm::ivec2 size;
    engine::Color background;
    const engine::Texture* texture;  ///< Null if it has none.
    platform::gl::Program program;
    platform::gl::RenderTarget target;
    platform::gl::VertexArray layout;
    platform::gl::Buffer vertices;
    platform::gl::Buffer indices;
    platform::gl::Buffer instances;
    platform::gl::Buffer scene;
    platform::gl::Texture surfaces;
    int indexCount;
};

}  // namespace bench

#pragma once

#include "engine/render/frame/frame.h"
#include "platform/gl/objects.h"
#include "platform/gl/program.h"
#include "platform/gl/render_target.h"

namespace bench {

/// The least that OpenGL can be asked to do to show lit, textured cubes: a clear, an upload and one instanced call.
class BareCubes {
public:
    explicit BareCubes(const engine::Mesh& cube);

    /// Waits until it is drawn.
    void Draw(const engine::View& view, const std::vector<engine::MeshInstance>& cubes);

private:
    platform::gl::Program program;
    platform::gl::RenderTarget target;
    platform::gl::VertexArray layout;
    platform::gl::Buffer vertices;
    platform::gl::Buffer indices;
    platform::gl::Buffer instances;
    platform::gl::Texture texture;
    int indexCount;
};

}  // namespace bench

#include "bench/bare_cubes.h"

#include "engine/render/mesh.h"

namespace bench {

using namespace engine;
namespace gl = platform::gl;

namespace {

constexpr int kTextureSize = 128;

constexpr gl::ShaderSource kShader = {R"glsl(
uniform mat4 toClip;
out vec3 uvAndLight;

void main() {
    uvAndLight = vec3(uvAndLayer.xy, 0.7 + 0.3 * WorldNormal().y);
    gl_Position = toClip * vec4(ToWorld(vec4(position, 1.0)), 1.0);
}
)glsl",
                                      R"glsl(
uniform sampler2D sprites;
in vec3 uvAndLight;

void main() {
    pixel = texture(sprites, uvAndLight.xy) * uvAndLight.z;
}
)glsl"};

}  // namespace

BareCubes::BareCubes(const Mesh& cube)
    : program(kShader, {.instanced = true}), indexCount(static_cast<int>(cube.Data().indices.size())) {
    glBindVertexArray(layout);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, cube.Data().indices, GL_STATIC_DRAW);
    gl::Upload(GL_ARRAY_BUFFER, vertices, cube.Data().vertices, GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint row = 0; row < 3; ++row) {
        gl::SetAttribute(4 + row, 4, GL_FLOAT, sizeof(MeshInstance), row * sizeof(Vec4));
        glVertexAttribDivisor(4 + row, 1);
    }

    const Bitmap white(kTextureSize, kTextureSize, Color32::From(kWhite));
    gl::Bind(gl::Unit::Sprites, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, white.width, white.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 white.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
}

void BareCubes::Draw(const View& view, const std::vector<MeshInstance>& cubes) {
    target.Begin({view.size});
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    program.Use();
    program.Set("toClip", view.worldToClip);
    gl::Bind(gl::Unit::Sprites, texture);
    glBindVertexArray(layout);
    gl::Upload(GL_ARRAY_BUFFER, instances, cubes, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(cubes.size()));
    glFinish();
}

}  // namespace bench

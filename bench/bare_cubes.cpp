/*
 * Draws one batch of instanced cubes with plain OpenGL calls, as the reference that a whole frame
 * is timed against. The constructor uploads the mesh, the scene's uniforms and a two-layer texture
 * array once; a draw then uploads the instances and issues a single call. `Capture` reads back the
 * target that `Draw` filled, so a draw has to come first. The vertex array ties both sides
 * together: locations 0 to 3 come from the mesh's vertices, 4 to 7 from the instances.
 */
#include "bench/bare_cubes.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "platform/gl/scene_uniforms.h"
#include "platform/gl/shaders.h"

namespace bench {

using namespace engine;
namespace gl = platform::gl;

namespace {

constexpr int kTextureSize = 128;
// Level 5 is the smallest: 128 >> 5 is 4 pixels a side.
constexpr int kTextureLevels = 6;

/// As the shader reads it.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    // Must come right after the normal: attribute 1 reads four floats from the normal's offset,
    // and this is the fourth.
    float glow;
    Vec3 uvAndLayer;
    Color32 color;
};

const Texture* OnlyTextureOf(const Mesh& mesh) {
    const Texture* texture = nullptr;
    for (const MeshVertex& vertex : mesh.Data().vertices) {
        // Untextured vertices and repeats of the texture already found pass, so only a second,
        // different pointer throws.
        if (!vertex.texture || vertex.texture == texture) continue;
        if (texture) throw std::runtime_error("the cube has more than one texture");
        texture = vertex.texture;
    }
    return texture;
}

/// Layer 0 is white, layer 1 the texture.
void UploadSurfaces(const Texture* texture) {
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, kTextureLevels, GL_RGBA8, kTextureSize, kTextureSize, 2);
    gl::SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    const Bitmap white(kTextureSize, kTextureSize, Color32::From(kWhite));
    for (int layer = 0; layer < 2; ++layer) {
        // Without a texture, layer 1 is filled with white as well, so no layer is left undefined.
        const bool isTexture = layer == 1 && texture;
        Bitmap image =
            isTexture ? texture->Rasterize(kTextureSize / std::min(texture->Size().x, texture->Size().y)) : white;
        for (int level = 0; level < kTextureLevels; ++level) {
            // Each level is shrunk from the one before, and level 0 also forces a texture that is
            // not square into 128 by 128.
            image = image.Resized(kTextureSize >> level, kTextureSize >> level);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, image.width, image.height, 1, GL_RGBA,
                            GL_UNSIGNED_BYTE, image.pixels.data());
        }
    }
}

}  // namespace

// `texture` is declared before `program`, so it is already set when the program's `textured` flag
// reads it.
BareCubes::BareCubes(const Frame& frame, const CameraPicture& picture, const MeshBatch& cubes)
    : size(picture.view.size),
      background(picture.atmosphere.fog.color),
      texture(OnlyTextureOf(*cubes.key.mesh)),
      program(gl::kMeshShader, {.instanced = true, .textured = texture != nullptr}),
      indexCount(static_cast<int>(cubes.key.mesh->Data().indices.size())) {
    const Mesh& mesh = *cubes.key.mesh;
    std::vector<Vertex> data;
    for (const MeshVertex& vertex : mesh.Data().vertices) {
        data.push_back(
            {vertex.position, vertex.normal, vertex.glow, Vec3(vertex.uv, vertex.texture ? 1 : 0), vertex.color});
    }
    // Bound before the indices are uploaded, because the vertex array records the element buffer
    // bound while it is current.
    glBindVertexArray(layout);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Data().indices, GL_STATIC_DRAW);
    gl::Upload(GL_ARRAY_BUFFER, vertices, data, GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uvAndLayer));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // An attribute keeps the buffer that is bound when it is set, so the instance buffer must be
    // bound before locations 4 to 7.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The instance begins with three rows of four floats, at bytes 0, 16 and 32, which go to
    // locations 4, 5 and 6.
    for (GLuint row = 0; row < 3; ++row) {
        gl::SetAttribute(4 + row, 4, GL_FLOAT, sizeof(MeshInstance), row * sizeof(Vec4));
    }
    gl::SetAttribute(7, 4, GL_UNSIGNED_BYTE, sizeof(MeshInstance), offsetof(MeshInstance, tint));
    for (GLuint location = 4; location <= 7; ++location) glVertexAttribDivisor(location, 1);

    const Sky sky = picture.atmosphere.sky ? *picture.atmosphere.sky : Sky();
    gl::Upload(GL_UNIFORM_BUFFER, scene, std::array{gl::SceneUniforms(frame, picture, sky)}, GL_STATIC_DRAW);
    gl::Bind(gl::Unit::Surfaces, surfaces, GL_TEXTURE_2D_ARRAY);
    UploadSurfaces(texture);
}

void BareCubes::Draw(const std::vector<MeshInstance>& cubes) {
    // Binding point 0 is borrowed and given back at the end; otherwise frames drawn in turn with
    // this one would find this scene there.
    GLint sharedScene = 0;
    glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 0, &sharedScene);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, scene);

    target.Begin({size});
    glEnable(GL_DEPTH_TEST);
    // Also needed by the clear below, which leaves the depth buffer untouched while depth writes
    // are off.
    glDepthMask(true);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    program.Use();
    program.Set("sway", 0.0f);
    program.Set("shimmerAndGlow", Vec4(0));
    program.Set("scrollAndLayer", Vec3(0));
    gl::Bind(gl::Unit::Surfaces, surfaces, GL_TEXTURE_2D_ARRAY);
    glBindVertexArray(layout);
    gl::Upload(GL_ARRAY_BUFFER, instances, cubes, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(cubes.size()));
    // Blocks until the drawing is complete, so a wall clock around this call covers the rendering
    // and not just its submission.
    glFinish();

    glBindBufferBase(GL_UNIFORM_BUFFER, 0, static_cast<GLuint>(sharedScene));
}

Bitmap BareCubes::Capture() const {
    Bitmap image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Id());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace bench

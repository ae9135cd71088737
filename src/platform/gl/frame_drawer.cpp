/*
 * Draws each camera's picture in turn, into a texture or the given framebuffer, and then the
 * overlay on top. Before a picture is drawn, its scene uniforms replace the last one's in a single
 * shared buffer. Within a picture, opaque things fill the depth buffer first, the backdrop fills
 * what they leave, blended things follow, and what shows through everything comes last. The
 * drawing steps apply their own depth, blend and cull switches, so they do not inherit those of
 * the step before.
 */
#include "platform/gl/frame_drawer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform::gl {

using namespace engine;

namespace {

constexpr int kTextureSamples = 4;
/// What is drawn through everything is squeezed into this nearest share of the depth range.
constexpr float kOnTopDepth = 0.02f;

/// The state of the fixed stages for one kind of thing.
struct State {
    bool depthTest = true;
    bool depthWrite = true;
    bool blend = false;
    GLenum cull = GL_BACK;
};

void Apply(const State& state) {
    SetEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    SetEnabled(GL_BLEND, state.blend);
    SetEnabled(GL_CULL_FACE, state.cull != GL_NONE);
    if (state.cull != GL_NONE) glCullFace(state.cull);
}

void Clear(Color color) {
    // The depth mask also governs glClear, and sprites leave it off; without this line the old
    // depths would survive.
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Resolve(const RenderTarget& from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // OpenGL ES 3.0 cannot scale while it resolves samples, so both rectangles are the same.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Samples resolve only into a buffer of their own format.
GLenum ColorFormatOf(GLuint framebuffer) {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

bool SeesAboveHorizon(const Mat4& clipToWorld) {
    // A corner's ray runs from depth -1, the near plane, to depth 0 behind it, and climbs if y
    // grows on the way. One climbing corner is enough for some sky to be in view.
    return std::ranges::any_of(kClipCorners, [&](Vec2 corner) {
        return Unproject(clipToWorld, corner, 0).y > Unproject(clipToWorld, corner, -1).y;
    });
}

}  // namespace

FrameDrawer::FrameDrawer() {
    // Equality must pass: the second pass of DrawTranslucent lands on the very depths that its
    // first pass wrote.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    Upload(GL_UNIFORM_BUFFER, sceneBuffer, std::array{SceneUniforms()}, GL_STREAM_DRAW);
    // The binding is to the buffer's name, so it outlasts the later uploads that replace the
    // contents.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBuffer);
}

int FrameDrawer::Draw(const Frame& frame, GLuint framebuffer) {
    calls = 0;
    meshes.Sweep();
    bool screenIsDrawn = false;
    for (const CameraPicture& picture : frame.pictures) {
        SetScene(frame, picture);
        picture.target ? DrawToTexture(frame, picture) : DrawToScreen(frame, picture, framebuffer);
        screenIsDrawn |= !picture.target;
    }
    // The pictures may have left another framebuffer or viewport bound, and the overlay belongs on
    // the given one.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(frame.size.x), static_cast<GLsizei>(frame.size.y));
    // Without a picture for the screen, nothing has cleared it yet.
    if (!screenIsDrawn) Clear(clearDay.top);
    DrawOverlay(frame);
    return calls;
}

void FrameDrawer::DrawToTexture(const Frame& frame, const CameraPicture& picture) {
    const glm::ivec2 size = picture.view.size;
    RenderTarget& target = cameraTargets[picture.target];
    target.Begin({size});
    // This comes after the target's own Begin, because the last one to begin is the one drawn
    // into. The samples reach the target in Resolve.
    multisampledTexture.Begin({size, GL_RGBA8, kTextureSamples});
    Clear(kClear);
    DrawPicture(frame, picture);
    Resolve(multisampledTexture, target.Id(), size);
    sprites.SetCameraTexture(picture.target, target.TextureId());
}

void FrameDrawer::DrawToScreen(const Frame& frame, const CameraPicture& picture, GLuint framebuffer) {
    const glm::ivec2 size = frame.size;
    // Shadows bind a framebuffer and viewport of their own, so they must be done before the
    // picture's are set.
    if (picture.shadows) DrawShadows(picture, frame.quality.shadowMapSize);
    if (frame.quality.samples > 0) {
        multisampled.Begin({size, ColorFormatOf(framebuffer), frame.quality.samples});
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    }
    Clear(picture.atmosphere.fog.color);
    DrawPicture(frame, picture);
    if (frame.quality.samples > 0) Resolve(multisampled, framebuffer, size);
}

void FrameDrawer::DrawOverlay(const Frame& frame) {
    // Pixels run from the lower left corner: in a frame 800 wide, x = 400 becomes 400 * 2 / 800 -
    // 1 = 0, the middle.
    const Mat4 pixelsToClip = Compose({-1, -1, 0}, Quat(), Vec3(2.0f / frame.size, 0));
    DrawSprites(frame.overlay, {pixelsToClip, frame.size}, false);
}

void FrameDrawer::SetScene(const Frame& frame, const CameraPicture& picture) {
    Upload(GL_UNIFORM_BUFFER, sceneBuffer, std::array{SceneUniforms(frame, picture, SkyOf(picture))}, GL_STREAM_DRAW);
}

void FrameDrawer::DrawShadows(const CameraPicture& picture, int mapSize) {
    constexpr float kSlopeBias = 1.5f;
    constexpr float kConstantBias = 8;
    shadowMap.Begin({glm::ivec2(mapSize), GL_NONE});
    Apply({});
    // Clearing before the scissor is on reaches the outermost texels too.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay empty, so that all beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, mapSize - 2, mapSize - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more so on steep faces, so that lit surfaces
    // do not shadow themselves.
    glPolygonOffset(kSlopeBias, kConstantBias);
    calls += meshes.Draw(picture.casters, {&kShadowShader});
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void FrameDrawer::DrawPicture(const Frame& frame, const CameraPicture& picture) {
    const MeshDrawer::Pass lit{&kMeshShader, picture.shadows ? frame.quality.shadowTaps : 0};
    const SpriteDrawer::Space world{picture.view.worldToClip, picture.view.size, true};

    Apply({});
    calls += meshes.Draw(picture.opaque, lit);
    DrawOutlines(picture.outlines, picture.view);
    if (!picture.target) DrawBackdrop(frame, picture, lit.shadowTaps);
    DrawSprites(picture.groundSprites, world, true);
    DrawTranslucent(picture.translucent, lit);
    DrawSprites(picture.sprites, world, true);

    // A depth of 0.5 is stored as 0.01 here, which beats whatever lies deeper in the world, while
    // these things still hide one another correctly.
    glDepthRangef(0, kOnTopDepth);
    DrawOutlines(picture.outlinesOnTop, picture.view);
    Apply({});
    calls += meshes.Draw(picture.opaqueOnTop, lit);
    // The range is global state; left squeezed, it would affect the next picture as well.
    glDepthRangef(0, 1);
    DrawSprites(picture.spritesOnTop, world, false);
}

void FrameDrawer::DrawOutlines(const BatchList& outlines, const View& view) {
    Apply({.cull = GL_FRONT});
    // Widths follow the picture's height: at 1080 pixels the scale is 1.08, so outlines keep their
    // share of the view.
    calls += meshes.Draw(outlines, {.shader = &kOutlineShader, .outlineScale = view.size.y / 1000});
}

void FrameDrawer::DrawBackdrop(const Frame& frame, const CameraPicture& picture, int shadowTaps) {
    const Sky& sky = SkyOf(picture);
    Apply({.cull = GL_NONE});
    for (const WaterSheet& sheet : picture.waters) {
        water.Draw(sheet, Rgb(Lerp(sky.ambient, kWhite, 0.3f)), shadowTaps, frame.time);
        ++calls;
    }

    // Below the horizon there is only the fog's colour, which the picture was cleared to.
    const Mat4 clipToWorld = glm::inverse(glm::translate(picture.view.worldToClip, picture.view.position));
    if (!SeesAboveHorizon(clipToWorld)) return;
    Apply({.depthWrite = false, .cull = GL_NONE});
    const Program& program = programs.Use(kSkyShader);
    program.Set("clipToWorld", clipToWorld);
    program.Set("top", Rgb(sky.top));
    program.Set("horizon", Rgb(sky.horizon));
    // The four corners need no vertex data; the empty array keeps the last mesh's attributes out
    // of the call.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++calls;
}

void FrameDrawer::DrawTranslucent(const BatchList& list, const MeshDrawer::Pass& pass) {
    // Depth goes first, so that only the nearest surface is blended: nothing needs sorting, and a ghost has no innards.
    Apply({});
    glColorMask(false, false, false, false);
    calls += meshes.Draw(list, pass);
    glColorMask(true, true, true, true);

    Apply({.depthWrite = false, .blend = true});
    // Alpha has factors of its own so that coverage adds up: 0.5 over an empty pixel stores 0.5,
    // where GL_SRC_ALPHA would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    calls += meshes.Draw(list, pass);
}

void FrameDrawer::DrawSprites(const SpriteList& list, const SpriteDrawer::Space& space, bool depthTested) {
    Apply({.depthTest = depthTested, .depthWrite = false, .blend = true, .cull = GL_NONE});
    calls += sprites.Draw(list, space);
}

const Sky& FrameDrawer::SkyOf(const CameraPicture& picture) const {
    return picture.atmosphere.sky ? *picture.atmosphere.sky : clearDay;
}

}  // namespace platform::gl

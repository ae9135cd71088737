/*
 * Draws the engine's frames with OpenGL, either to a window or to an offscreen target. In window
 * mode the display registers as the render device and Present receives each frame; Draw and
 * Capture build a frame on request and render it into the canvas instead. Both ways share one
 * drawer and update the draw call count.
 */
#include "platform/display.h"

#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/application.h"
#include "platform/gl/frame_drawer.h"

namespace platform {

using namespace engine;

namespace {

/// A software rasteriser frees and allocates megabytes in every frame. Handing them back to the system each time, and
/// faulting them in again, can cost more than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Free memory at the top of the heap is returned only beyond 128 MiB, and blocks under 32 MiB
    // come from the heap rather than from mappings that each free would undo.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

Display::Display(const WindowOptions& options)
    : window(options), drawer(std::make_unique<gl::FrameDrawer>()), canvas(std::make_unique<gl::RenderTarget>()) {
    KeepFreedMemory();
    Screen::SetSize(options.offscreen ? Vec2(options.width, options.height) : window.PixelSize());
    // An offscreen display is not registered, so Present is not called for it.
    if (!options.offscreen) Rendering().SetDevice(this);
}

Display::~Display() {
    // The runtime may already be gone, and then there is no device to clear.
    if (RuntimeLocals::Exists()) Rendering().SetDevice(nullptr);
}

void Display::Draw() {
    const Frame& frame = Rendering().BuildFrame();
    canvas->Begin({frame.size});
    drawCalls = drawer->Draw(frame, canvas->Id());
    glFinish();
}

Bitmap Display::Capture() {
    Draw();
    const glm::ivec2 size = Screen::Size();
    Bitmap image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (const GLenum error = glGetError()) throw DeviceError(fmt::format("OpenGL reports error {:#x}", error));
    // Makes the picture opaque whatever alpha the drawing left behind.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Display::Present(const Frame& frame) {
    // Read for each frame, so a changed setting applies from the next one.
    window.SetVerticalSync(Application::VerticalSync());
    // Framebuffer 0 is the window's own.
    drawCalls = drawer->Draw(frame, 0);
    window.Swap();
}

}  // namespace platform

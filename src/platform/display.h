#pragma once

#include "engine/render/frame/frame.h"
#include "platform/window.h"

namespace platform {

namespace gl {
class FrameDrawer;
class RenderTarget;
}  // namespace gl

/// Gives a running `Runtime` its pixels: make it after the runtime, and destroy it before. It sets `Screen::Size`.
///
/// A window is drawn in every frame. An offscreen display draws only when asked, at whatever `Screen::Size` is then:
///
///     platform::Display display({.offscreen = true});
///     runtime.Frame(1 / 60.0f);
///     display.Capture().SavePng("shot.png");
class Display final : private engine::RenderDevice {
public:
    /// Throws `DeviceError`.
    explicit Display(const WindowOptions& options = {});
    ~Display();

    platform::Window& Window() { return window; }

    /// Draws the scene as it stands, and waits until that is done.
    void Draw();
    /// The same, and reads the pixels back.
    engine::Bitmap Capture();

    /// Of the last frame drawn.
    int DrawCalls() const { return drawCalls; }

private:
    void Present(const engine::Frame& frame) override;

    platform::Window window;
    std::unique_ptr<gl::FrameDrawer> drawer;
    std::unique_ptr<gl::RenderTarget> canvas;
    int drawCalls = 0;
};

}  // namespace platform

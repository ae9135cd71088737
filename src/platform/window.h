#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace platform {

/// A device that the program cannot do without is missing. The text is one line, for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Stackstead";
    int width = 540;
    int height = 960;
    /// Needs no display, and shows nothing.
    bool offscreen = false;
};

/// A window with a current OpenGL ES 3.0 context.
class Window {
public:
    /// Throws `DeviceError`.
    explicit Window(const WindowOptions& options);

    /// More than `Size` on a high-density screen.
    engine::Vec2 PixelSize() const;
    /// In the units of mouse events.
    engine::Vec2 Size() const;
    void SetVerticalSync(bool enabled);
    void Swap();

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<bool> verticalSync;
};

}  // namespace platform

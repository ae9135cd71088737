/*
 * Brings up SDL video, then a window, then an OpenGL ES context, and turns failure at those steps
 * into a `DeviceError`. Hints come before the video start and GL attributes before the window,
 * since SDL reads them at those moments. The members are declared in the same order, so teardown
 * runs in reverse: context, window, video system.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <utility>

namespace platform {
namespace {

constexpr int kSmallestWidth = 200;

/// The wanted size, shrunk in proportion where the desktop is too low for it.
glm::ivec2 SizeThatFits(const WindowOptions& options) {
    const glm::ivec2 wanted(options.width, options.height);
    SDL_Rect desktop;
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= wanted.y) return wanted;
    constexpr int kTitleBar = 48;
    // Multiplies before dividing, because these are integers: 540 by 960 on a desktop 768 high
    // gives 540 * 720 / 960 = 405 by 720.
    return wanted * (desktop.h - kTitleBar) / wanted.y;
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen) {
        // The override priority keeps the Linux driver hint below, set at normal priority, from
        // replacing this choice.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report touches a second time, as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to choose, SDL tries Wayland where it can only complain, and falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DeviceError(fmt::format("No display to open a window on: {}", SDL_GetError()));
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video(options.offscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = SizeThatFits(options);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Catches both failures, since without a window the context was not attempted and is still
    // null.
    if (!context) throw DeviceError(fmt::format("No OpenGL ES 3.0: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestWidth);
}

engine::Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, so a caller can divide by it.
    return glm::max(size, 1);
}

engine::Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::SetVerticalSync(bool enabled) {
    // `verticalSync` starts empty, which equals neither value, so the first call reaches SDL even
    // when it passes false.
    if (std::exchange(verticalSync, enabled) != enabled) SDL_GL_SetSwapInterval(enabled);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace platform

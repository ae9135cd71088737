/*
 * Opens a window on the showcase scene and runs the main loop until it returns. The command line
 * is parsed before the runtime or the display exists, so a bad option ends the program early.
 */
#include <CLI/CLI.hpp>

#include "engine/content/content_folders.h"
#include "engine/runtime.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "platform/display.h"
#include "platform/main_loop.h"

int main(int argc, char** argv) {
    CLI::App app("Shows every system of the engine in one window.");
    platform::WindowOptions window{.title = "Stackstead showcase"};
    app.add_option("--width", window.width)->capture_default_str();
    app.add_option("--height", window.height)->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    try {
        // Declared before the display, the runtime is destroyed after it.
        engine::Runtime runtime({.contentFolders = {STACKSTEAD_SHOWCASE_CONTENT_DIR, engine::ShippedContentFolder()}});
        platform::Display display(window);
        engine::Application::SetTargetFrameRate(60);
        engine::Scenes::Load("Showcase");
        platform::RunMainLoop(runtime, display);
    } catch (const platform::DeviceError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
